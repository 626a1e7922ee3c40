#include "platform/device_on_disk.h"

#include "engine/core/log.h"
#include "platform/device_id.h"
#include "platform/store/disk_folder.h"
#include "platform/user_folders.h"

namespace platform {

Device::Options DeviceOnDisk(const DeviceFlags& flags, engine::AssetStore& assets) {
  const UserFolders folders = UserFolders::Find(flags.dataDir);
  Settings settings = LoadSettings(assets, folders.settingsFile);
  if (flags.market) settings.market = *flags.market;
  if (!flags.serverHost.empty()) settings.serverHost = flags.serverHost;
  if (!flags.caFile.empty()) settings.caFile = flags.caFile;

  // The lock comes first, so that a game which is refused writes nothing, not even to the running one's log.
  const auto saves = std::make_shared<DiskFolder>(folders.saves);
  engine::log::CopyToFile(folders.logs + "/pelmora.log");
  return {saves, flags.deviceId.empty() ? FindDeviceId(*saves) : flags.deviceId, std::move(settings)};
}

}  // namespace platform

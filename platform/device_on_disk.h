#pragma once

#include <optional>
#include <vector>

#include "platform/device.h"

namespace platform {

/// What the command line says about the device. What it leaves empty comes from the settings or the machine.
struct DeviceFlags {
  std::string dataDir;
  std::string deviceId;
  std::optional<GameMarket> market;
  std::string serverHost;
  std::string caFile;
  std::vector<std::string> missingApps;        ///< Packages that the handset has not installed.
  std::optional<InstallSource> installSource;  ///< What the attribution kit finds; none for an organic install.
};

/// The device of a real run: `world.Provide<Device>(DeviceOnDisk(flags, assets))`, before the first scene. It takes the
/// save folder for this game and starts the log file. What it throws is a sentence for the player.
Device::Options DeviceOnDisk(const DeviceFlags& flags, engine::AssetStore& assets);

}  // namespace platform

#include "platform/device_id.h"

#include <fstream>

#include "platform/crypto.h"
#include "platform/store/folder.h"

namespace platform {
namespace {

const std::string kKeptFile = "device-id";
constexpr std::string_view kPurpose = "Pelmora device identifier";
constexpr size_t kDigits = 32;

}  // namespace

std::string FindDeviceId(Folder& saves, const std::string& machineIdFile) {
  // This comes first because the save must still open when the machine is given an id later.
  if (std::optional<std::string> kept = saves.Read(kKeptFile); kept && kept->size() >= kDigits) {
    return kept->substr(0, kDigits);
  }

  std::string machineId;
  std::ifstream(machineIdFile) >> machineId;
  if (machineId.size() == kDigits) return Hex(HmacSha1(machineId, kPurpose)).substr(0, kDigits);

  std::array<uint8_t, kDigits / 2> bytes;
  FillWithRandomBytes(bytes);
  const std::string id = Hex(bytes);
  saves.Replace(kKeptFile, id);
  return id;
}

}  // namespace platform

#pragma once

#include <string>

namespace platform {

class Folder;

/// 32 hexadecimal digits that stay the same on this machine. They go to the server, so they are derived for this game
/// alone and do not reveal the machine's own id. A machine without one gets a random identifier, kept in `saves`.
std::string FindDeviceId(Folder& saves, const std::string& machineIdFile = "/etc/machine-id");

}  // namespace platform

/*
 * Builds a device from its options, with the system clock in Unix milliseconds as its calendar.
 */
#include "platform/device.h"

#include <chrono>

namespace platform {

// Members start in the order the header declares them, so folder, id and settings must stay ahead
// of store, which needs all three.
Device::Device(Options options)
    : folder(std::move(options.folder)),
      id(std::move(options.id)),
      settings(std::move(options.settings)),
      preferences(*folder),
      store(*folder, StorePassword(settings.savePasswordPrefix, id)),
      unixMilliseconds([] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
      }) {}

}  // namespace platform

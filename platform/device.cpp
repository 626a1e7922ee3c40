#include "platform/device.h"

namespace platform {

Device::Device(Options options)
    : folder(std::move(options.folder)),
      id(std::move(options.id)),
      settings(std::move(options.settings)),
      preferences(*folder),
      store(*folder, StorePassword(settings.savePasswordPrefix, id)) {}

}  // namespace platform

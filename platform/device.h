#pragma once

#include <memory>
#include <string>

#include "platform/billing/billing.h"
#include "platform/handset/analytics.h"
#include "platform/handset/attribution.h"
#include "platform/handset/handset.h"
#include "platform/handset/notifications.h"
#include "platform/settings.h"
#include "platform/store/folder.h"
#include "platform/store/preferences.h"
#include "platform/store/save_store.h"

namespace platform {

/// All that the game asks of the machine that it runs on. It is a service of the world: `Service<Device>()`.
class Device {
 public:
  /// Tests that play one game after another on the same save give each device the same folder.
  struct Options {
    std::shared_ptr<Folder> folder = std::make_shared<MemoryFolder>();
    std::string id = "0123456789abcdef0123456789abcdef";
    Settings settings;
  };

  /// A device that keeps its saves in memory: what a test gets without asking.
  Device() : Device(Options()) {}

  /// Throws a FileError when the save cannot be read.
  explicit Device(Options options);

  const std::shared_ptr<Folder> folder;
  const std::string id;
  Settings settings;

  Preferences preferences;
  SaveStore store;

  Handset handset;
  Notifications notifications;

  /// The calendar that the phone's apps read: the system's, unless the game hands in its own.
  std::function<int64_t()> unixMilliseconds;
  Billing billing{handset, [this] { return unixMilliseconds(); }};

  Journal<Json> reports;  ///< Of analytics and app services.
  Analytics analytics{reports};
  AppServices appServices{reports};
  Attribution attribution{id};
};

}  // namespace platform

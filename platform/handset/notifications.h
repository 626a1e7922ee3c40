#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/fields.h"
#include "platform/handset/journal.h"

namespace platform {

/// A group of notifications that the player can silence together.
struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

/// A message that the phone shows at a given time, whether the game runs or not.
struct Notification {
  std::string channel;
  std::string title;
  std::string smallIcon;
  std::string largeIcon;
  int64_t fireTime = 0;  ///< Unix milliseconds.

  BIND_FIELDS(channel, title, smallIcon, largeIcon, fireTime)
};

enum class NotificationStatus { Unavailable = -1, Unknown, Scheduled, Delivered };

/// The handset's local notifications. None outlasts the run, so an id from an earlier one is Unknown.
class Notifications {
 public:
  void RegisterChannel(NotificationChannel channel);

  /// Answers its id. Throws for a channel that has not been registered.
  int Send(Notification notification);

  NotificationStatus Status(int id, int64_t nowUnixMilliseconds) const;
  void Cancel(int id) { pending.erase(id); }
  void CancelAll() { pending.clear(); }

  /// By id: those that wait, or show.
  const std::map<int, Notification>& Pending() const { return pending; }

  Journal<Notification> sent;

 private:
  std::map<std::string, NotificationChannel> channels;
  std::map<int, Notification> pending;
  int lastId = 0;
};

}  // namespace platform

/*
 * Keeps notifications in memory by id. Nothing fires here: whether one was delivered follows from
 * comparing its time with the caller's clock.
 */
#include "platform/handset/notifications.h"

#include "engine/core/errors.h"

namespace platform {

void Notifications::RegisterChannel(NotificationChannel channel) {
  // The entry is found before the move, which may empty `channel.id`. A known id is overwritten.
  NotificationChannel& registered = channels[channel.id];
  registered = std::move(channel);
}

int Notifications::Send(Notification notification) {
  if (!channels.contains(notification.channel)) {
    throw engine::InvalidOperation("there is no notification channel " + notification.channel);
  }
  sent.Add(notification);
  pending[++lastId] = std::move(notification);
  return lastId;
}

NotificationStatus Notifications::Status(int id, int64_t nowUnixMilliseconds) const {
  const auto found = pending.find(id);
  if (found == pending.end()) return NotificationStatus::Unknown;
  // A notification due exactly now counts as delivered.
  return found->second.fireTime > nowUnixMilliseconds ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

}  // namespace platform

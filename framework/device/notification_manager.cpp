/*
 * Each pause sends two reminders to the phone and keeps their ids in the preferences; each return,
 * and the first run, cancels them. The ids must outlive the process, since the player may come
 * back in a new run. OnFirstRun has to register the channel before anything is scheduled, and
 * hasChannel holds back the pause handler until then.
 */
#include "framework/device/notification_manager.h"

#include "engine/scene/guard.h"
#include "framework/registry/singleton.h"
#include "platform/device.h"

namespace pelmora {
namespace {

/// One reminder. Its id is kept in the preferences, so that a later run can cancel it.
struct Reminder {
  std::string_view idKey;
  int64_t hoursAhead;
};

// The hours count from the moment of the pause: 23 hours are 82,800,000 ms and 47 hours are
// 169,200,000 ms. Changing a key would leave the id that an earlier run stored under the old one
// unread.
constexpr Reminder kReminders[] = {{"reminderNotificationID01", 23}, {"reminderNotificationID02", 47}};
// It stands for "no id" both when the key is missing and after a cancel, so a second cancel in a
// row does nothing.
constexpr int kNotScheduled = -1;
constexpr int64_t kMillisecondsPerHour = 3'600'000;
constexpr const char* kChannel = "reminder";

constexpr const char* kNotificationComeAndPlayTitle[] = {
    "دوچرخهها دلتنگ حرکتن. برگرد و انرژی رو بالا ببر. ببین امروز چقدر میتونی امتیاز بگیری.",
    "باشگاه ساکت شده! دستگاهها منتظرن تا انرژی بیشتری تولید کنن. برگرد و امتیازها رو درو کن.",
    "اعضاء باشگاه مشتاق ورزش کردن هستن! انرژی بیشتر یعنی امتیاز بیشتر. از بقیه عقب نیافتی.",
};

void Cancel(const Reminder& reminder) {
  auto& device = Service<platform::Device>();
  const int id = device.preferences.GetInt(reminder.idKey, kNotScheduled);
  if (id == kNotScheduled) return;
  // The stored id is cleared before the phone is called, so an error in the calls below does not
  // leave it behind for the next cancel.
  device.preferences.SetInt(reminder.idKey, kNotScheduled);
  if (device.notifications.Status(id, Time().UnixMilliseconds()) != platform::NotificationStatus::Unavailable) {
    device.notifications.Cancel(id);
  }
  device.notifications.CancelAll();  // Also those whose ids a later pause has overwritten.
}

}  // namespace

void NotificationManager::OnWake() { BecomeSingleton(Instance, *this); }

void NotificationManager::OnFirstRun() {
  auto& device = Service<platform::Device>();
  if (!device.handset.isAndroid) return;
  device.notifications.RegisterChannel({.id = kChannel,
                                        .name = "Reminder Channel",
                                        .description = "Reminder notifications",
                                        .importance = platform::NotificationChannel::Importance::High});
  // Set only after the channel exists, because reminders are sent to it by name. Off Android it
  // stays false and OnPause does nothing.
  hasChannel = true;
  // A start of the game is also a return: reminders left by an earlier run are withdrawn here,
  // without waiting for a pause to end.
  CancelReminders();
}

void NotificationManager::OnPause(bool paused) {
  if (!hasChannel) return;
  if (paused) {
    ScheduleReminders();
  } else {
    CancelReminders();
  }
}

void NotificationManager::ScheduleReminders() {
  auto& device = Service<platform::Device>();
  for (const Reminder& reminder : kReminders) {
    // Time is in Unix milliseconds, as the status query in Cancel also expects. The 64-bit hours
    // keep the product from overflowing an int.
    const int64_t fireTime = Time().UnixMilliseconds() + reminder.hoursAhead * kMillisecondsPerHour;
    const int id = device.notifications.Send({.channel = kChannel,
                                              .title = Random().Pick(kNotificationComeAndPlayTitle),
                                              .smallIcon = "icon_small",
                                              .largeIcon = "icon_large",
                                              .fireTime = fireTime});
    // This overwrites the id of an earlier pause without cancelling it.
    device.preferences.SetInt(reminder.idKey, id);
  }
}

void NotificationManager::CancelReminders() {
  for (const Reminder& reminder : kReminders) engine::Guarded(this, [&] { Cancel(reminder); });
}

}  // namespace pelmora

#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// Asks the phone to remind an absent player after one day and after two, and withdraws that when they are back. It
/// lasts for the run.
class NotificationManager : public Component {
 public:
  static inline Ref<NotificationManager> Instance;

 private:
  void OnWake() override;
  void OnFirstRun() override;
  void OnPause(bool paused) override;

  void ScheduleReminders();
  void CancelReminders();

  bool hasChannel = false;  ///< Only the instance, on Android, once it has run.
};

}  // namespace pelmora

#pragma once

#include "engine/text/localized_string.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// Tells the player what the device has to say: trouble with the save, and the handset's messages. It lives on the
/// ToastManager's object, so that there is one for the run.
class DeviceNotices : public Component {
 public:
  /// That nothing of the saved progress could be read, so that a new game has begun; the progress is kept aside.
  static void TellOfUnreadableProgress();
  /// That nothing of a city's saved progress could be read, so that the city begins anew; the progress is kept aside.
  static void TellOfUnreadableCity();

 private:
  void OnFirstRun() override;

  void TellOfFailedSave();
  void ShowMessage(const std::string& message);

  engine::LocalizedString saveRestored;
  engine::LocalizedString saveLost;
  engine::LocalizedString saveFailed;
  engine::LocalizedString progressUnreadable;
  engine::LocalizedString cityUnreadable;

  static void Tell(engine::LocalizedString DeviceNotices::*notice);

  BIND_FIELDS(saveRestored, saveLost, saveFailed, progressUnreadable, cityUnreadable)
};

}  // namespace pelmora

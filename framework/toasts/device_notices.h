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

 private:
  void OnFirstRun() override;

  void TellOfFailedSave();
  void ShowMessage(const std::string& message);

  engine::LocalizedString saveRestored;
  engine::LocalizedString saveLost;
  engine::LocalizedString saveFailed;
  engine::LocalizedString progressUnreadable;

  BIND_FIELDS(saveRestored, saveLost, saveFailed, progressUnreadable)
};

}  // namespace pelmora

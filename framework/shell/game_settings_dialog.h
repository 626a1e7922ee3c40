#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Toggle;
}

namespace pelmora {

/// The player's switches for sound effects, music and haptics.
class GameSettingsDialog : public Component {
 public:
  void OpenDialog();
  void CloseDialog() { dialog->SetActive(false); }

  // Each takes the toggle's new state.
  void OnClickSetSoundVolume(bool on);
  void OnClickSetMusicVolume(bool on);
  void OnClickSetVibration(bool on);

 private:
  /// Answers the player's tap.
  void Acknowledge();

  Ref<Object> dialog;
  Ref<engine::Toggle> soundToggle, musicToggle, vibrationToggle;

  BIND_FIELDS(dialog, soundToggle, musicToggle, vibrationToggle)
  BIND_METHODS(OpenDialog, CloseDialog, OnClickSetSoundVolume, OnClickSetMusicVolume, OnClickSetVibration)
};

}  // namespace pelmora

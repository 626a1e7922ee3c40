/*
 * Shows the saved switches when the dialog opens and passes each change on. Sound and music go to
 * AudioManager as a volume of 1 or 0, while the vibration switch is written to the save here. Each
 * handler ends in the same haptic and click.
 */
#include "framework/shell/game_settings_dialog.h"

#include "engine/ui/toggle.h"
#include "framework/audio/audio_manager.h"
#include "framework/device/vibration_manager.h"
#include "framework/saves/save_manager.h"

namespace pelmora {

using Channel = AudioManager::AudioChannel;

void GameSettingsDialog::OpenDialog() {
  // With nothing saved yet, each of the three switches shows as on.
  soundToggle->SetOnSilently(SaveManager::Load(SaveManager::GameSoundVolume, true));
  musicToggle->SetOnSilently(SaveManager::Load(SaveManager::GameMusicVolume, true));
  vibrationToggle->SetOnSilently(SaveManager::Load(SaveManager::VibrationIsOn, true));
  dialog->SetActive(true);
}

void GameSettingsDialog::OnClickSetSoundVolume(bool on) {
  AudioManager::instance->SetVolume(on ? 1.0f : 0.0f, Channel::Sfx);
  Acknowledge();
}

void GameSettingsDialog::OnClickSetMusicVolume(bool on) {
  AudioManager::instance->SetVolume(on ? 1.0f : 0.0f, Channel::Music);
  Acknowledge();
}

void GameSettingsDialog::OnClickSetVibration(bool on) {
  SaveManager::Save(SaveManager::VibrationIsOn, on);
  Acknowledge();
}

void GameSettingsDialog::Acknowledge() {
  VibrationManager::Current->Vibration(HapticType::Selection);
  AudioManager::instance->PlaySound2D(AudioGroupType::Button, 1);
}

}  // namespace pelmora

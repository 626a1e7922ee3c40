/*
 * Subscribes to the button on its own object on waking, and does nothing if there is no button or
 * no audio manager.
 */
#include "framework/audio/sound_button.h"

#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"

namespace pelmora {

void SoundButton::OnWake() {
  if (auto* button = Self().TryGet<engine::Button>()) button->OnClick.Add(this, &SoundButton::PlayClick);
}

void SoundButton::PlayClick() {
  if (AudioManager::instance) AudioManager::instance->PlaySound2D(audioType);
}

}  // namespace pelmora

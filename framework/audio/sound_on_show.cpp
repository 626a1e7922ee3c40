#include "framework/audio/sound_on_show.h"

#include "framework/audio/audio_manager.h"

namespace pelmora {

// What a scene hides again as it loads was never seen, and makes no sound.
Routine SoundOnShow::PlayIfStillShown() {
  co_await NextFrame();
  if (AudioManager::instance) AudioManager::instance->PlaySound2D(*sound);
}

}  // namespace pelmora

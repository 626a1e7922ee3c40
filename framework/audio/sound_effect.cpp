/*
 * Starts its source through the audio manager, which declines when effects are off, then watches
 * every frame so that an effects volume of 0 cuts the sound short.
 */
#include "framework/audio/sound_effect.h"

#include "engine/audio/audio_source.h"
#include "framework/audio/audio_manager.h"

namespace pelmora {

void SoundEffect::Play() {
  // Ends the watcher left by an earlier Play, so they do not pile up.
  StopAllRoutines();
  if (AudioManager::instance && AudioManager::instance->PlaySound(*source)) Start(StopWhenSwitchedOff());
}

void SoundEffect::Stop() { source->Stop(); }

Routine SoundEffect::StopWhenSwitchedOff() {
  while (source->IsPlaying() && AudioManager::instance->GetsfxVolumePercent() > 0) co_await NextFrame();
  Stop();
}

}  // namespace pelmora

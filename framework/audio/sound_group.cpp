/*
 * Chooses a clip, testing for an empty list first because front() requires an element.
 */
#include "framework/audio/sound_group.h"

namespace pelmora {

Asset<engine::AudioClip> SoundGroup::Choose(bool random) const {
  if (clips.empty()) return nullptr;
  return random ? Random().Pick(clips) : clips.front();
}

}  // namespace pelmora

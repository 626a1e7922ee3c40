/*
 * Makes this component's object the mixer's listener while it is enabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace engine {

void AudioListener::OnEnable() { Service<Mixer>().listener = Self(); }

void AudioListener::OnDisable() {
  Ref<Object>& listener = Service<Mixer>().listener;
  // A listener enabled later keeps its place.
  if (listener.Get() == &Self()) listener = nullptr;
}

}  // namespace engine

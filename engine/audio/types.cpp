/*
 * Adds AudioListener and AudioSource in one call to the registry the caller passes.
 */
#include "engine/audio/types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/data/type_registry.h"

namespace engine {

void AddAudioTypes(TypeRegistry& types) { types.Add<AudioListener, AudioSource>(); }

}  // namespace engine

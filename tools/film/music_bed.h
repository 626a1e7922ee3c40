#pragma once

#include "engine/audio/audio_clip.h"

namespace film {

/// The game's music as a quiet bed under the film: looped to its length, faded in and out.
engine::Samples MusicBed(const engine::AudioClip& music, double seconds, float volume);

}  // namespace film

#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/audio/audio_group_type.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// The clips of one kind of sound. The first is the usual one.
struct SoundGroup {
  AudioGroupType groupID = AudioGroupType::None;
  std::vector<Asset<engine::AudioClip>> clips;

  /// The first clip, or any; empty when there is none.
  Asset<engine::AudioClip> Choose(bool random) const;

  BIND_FIELDS(groupID, clips)
};

}  // namespace pelmora

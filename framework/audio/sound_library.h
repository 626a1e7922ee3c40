#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/audio/sound_group.h"

namespace pelmora {

/// The game's clips by type, and the sources that the AudioManager plays them on. A change of scene stops them all.
class SoundLibrary : public Component {
 public:
  /// Flat sources: the first for plain one-shots, the second for pitched ones and the loop.
  std::vector<Ref<engine::AudioSource>> audioSources;
  std::array<Ref<engine::AudioSource>, 2> musicSource;

  /// A type that has no group gives one without clips.
  const SoundGroup& Group(AudioGroupType type) const;

  /// The first positioned source that is not playing; the pool grows when all are.
  engine::AudioSource& FreeSource3D();

 private:
  void OnBound() override;
  void OnWake() override;
  void OnLeaveScene() override;

  Template audioSource3D;
  std::vector<Asset<SoundGroup>> soundGroups;

  std::vector<Ref<engine::AudioSource>> _audioSources3D;
  std::map<AudioGroupType, Asset<SoundGroup>> groupDictionary;

  BIND_FIELDS(audioSource3D, soundGroups, audioSources, musicSource)
};

}  // namespace pelmora

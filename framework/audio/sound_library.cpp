/*
 * Indexes the sound groups by type once its fields are bound, and prepares their clips on waking.
 * It also lends out positioned sources from a pool that grows on demand and never shrinks.
 */
#include "framework/audio/sound_library.h"

#include <fmt/core.h>

#include "engine/audio/mixer.h"

namespace pelmora {

void SoundLibrary::OnBound() {
  for (const Asset<SoundGroup>& group : soundGroups) {
    // emplace refuses a type that is already present, which is how a second group for it is
    // noticed.
    if (groupDictionary.emplace(group->groupID, group).second) continue;
    throw engine::DataError(fmt::format("{} has two groups; join their clips", EnumName(group->groupID)));
  }
}

void SoundLibrary::OnWake() {
  for (const Asset<SoundGroup>& group : soundGroups) {
    for (const auto& clip : group->clips) Service<engine::Mixer>().Prepare(*clip);
  }
}

void SoundLibrary::OnLeaveScene() {
  for (const auto& source : _audioSources3D) source->Stop();
  for (const auto& source : audioSources) source->Stop();
  for (const auto& source : musicSource) source->Stop();
}

const SoundGroup& SoundLibrary::Group(AudioGroupType type) const {
  // Static, because the caller receives a reference that must outlive this call.
  static const SoundGroup kNoGroup;
  const auto found = groupDictionary.find(type);
  return found == groupDictionary.end() ? kNoGroup : *found->second;
}

// Nothing is reserved: a source counts as free until it plays, so start it before asking for
// another.
engine::AudioSource& SoundLibrary::FreeSource3D() {
  for (const auto& source : _audioSources3D) {
    if (!source->IsPlaying()) return *source;
  }
  return *_audioSources3D.emplace_back(audioSource3D.Create<engine::AudioSource>(Self()));
}

}  // namespace pelmora

#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace engine {

struct Sound;
class Voice;

/// Plays its clip, and any number of one-shots over it, flat or from where its object is. Switching it off stops them.
class AudioSource : public Component {
 public:
  OptionalAsset<AudioClip> clip;  ///< What the next Play plays.

  /// From the start, also if it was playing. A source that is switched off or has no clip plays nothing.
  void Play();

  /// Plays once, at `share` of the source's volume. It keeps the volume and the pitch with which it began.
  void PlayOneShot(const AudioClip& oneShot, float share = 1);

  /// The one-shots too.
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return volume; }
  float Pitch() const { return pitch; }

  /// Kept within 0..1.
  void SetVolume(float newVolume);
  void SetPitch(float newPitch);
  void SetLoop(bool on);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Sound SoundOf(const AudioClip& played) const;

  float volume = 1;
  float pitch = 1;  ///< 2 is an octave higher and half as long.
  bool loop = false;
  bool playOnEnable = false;
  bool positioned = false;  ///< Heard from the object's place. Only a mono clip has a direction.
  float nearDistance = 6;   ///< Metres from the listener within which it is at full volume.
  float farDistance = 20;   ///< Beyond this it is not heard.

  Ref<Voice> voice;
  std::vector<Ref<Voice>> oneShots;

  BIND_FIELDS(clip, volume, pitch, loop, playOnEnable, positioned, nearDistance, farDistance)
  BIND_METHODS(Play, Stop)
};

}  // namespace engine

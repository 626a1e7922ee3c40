#pragma once

#include <vector>

#include "framework/audio/audio_group_type.h"
#include "framework/vocabulary.h"

namespace engine {
class AudioClip;
class AudioSource;
class Slider;
}  // namespace engine

namespace pelmora {

struct SoundGroup;
class SoundLibrary;

/// Plays every sound of the game: `AudioManager::instance->PlaySound2D(AudioGroupType::Money)`. It keeps the
/// player's two switches, and survives scene loads. What returns a number returns the clip's length in seconds, which
/// is 0 when there is no clip to play.
class AudioManager : public Component {
 public:
  enum class AudioChannel { Sfx = 0, Music = 1 };

  static inline Ref<AudioManager> instance;

  /// The group's first clip, or a random one.
  float PlaySound2D(AudioGroupType soundName, float volume = 1, bool random = false);
  float PlaySound3D(AudioGroupType soundName, Vec3 position, float volume = 1, bool random = false);

  /// Each of these plays a random clip of the group.
  float PlaySound2D(const SoundGroup& group, float volume = 1);
  float PlaySoundPitch(AudioGroupType type, float pitch);

  /// There is one flat loop at a time.
  float PlayLoopSound2D(AudioGroupType soundName, float volume = 1, bool random = false);
  float PlayLoopSound2D(const SoundGroup& group, float volume = 1);
  void StopLoopSound2D();

  /// Plays a source of the caller's own if effects are on, and tells whether they are.
  bool PlaySound(engine::AudioSource& source);
  bool IsSoundOn() const;

  /// Cross-fades to the group's first clip.
  void PlayMusic(AudioGroupType musicName);
  void StopMusic();

  /// `speed` is 0..1; the steps are as loud as that.
  void PlayerWalking(bool walking, float speed);

  /// 0..1. Only whether it is above 0 is saved.
  void SetVolume(float volumePercent, AudioChannel channel);

  /// Takes the value of the slider for that channel; for the sliders to call.
  void SetVolume(int type);

  float GetsfxVolumePercent() const { return sfxVolumePercent; }
  float GetmusicVolumePercent() const { return musicVolumePercent; }

 private:
  void OnWake() override;
  void OnLeaveScene() override;

  float PlayFlat(int sourceIndex, Asset<engine::AudioClip> clip, float volume, float pitch);
  float PlayOnce(engine::AudioSource& source, const engine::AudioClip& clip, float volume, float pitch);
  float PlayLoop(Asset<engine::AudioClip> clip, float volume);

  Routine CrossFade();
  engine::AudioSource& ActiveMusic();
  engine::AudioSource& OtherMusic();

  std::vector<Ref<engine::Slider>> sliders;      ///< Effects, then music; or none.
  std::vector<Ref<engine::AudioSource>> audios;  ///< Further sources that follow the effects' volume.
  Ref<engine::AudioSource> playerWalkAudioSource;
  Ref<SoundLibrary> library;
  OptionalRef<engine::AudioSource> ambientSource;

  float sfxVolumePercent = 1;
  float musicVolumePercent = 1;
  int activeMusicSourceIndex = 0;
  float walkSpeed = 0;

  BIND_FIELDS(sliders, audios, playerWalkAudioSource, library, ambientSource)

  // As BIND_METHODS, which cannot choose between overloads.
  template <class Visitor>
  void VisitOwnMethods(Visitor& visit) {
    visit("SetVolume", *this, static_cast<void (AudioManager::*)(int)>(&AudioManager::SetVolume));
  }
};

}  // namespace pelmora

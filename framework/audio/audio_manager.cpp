/*
 * Plays effects, loops, music and footsteps on sources that mostly belong to the sound library,
 * scaled by one volume for effects and one for music. Effects go through a chosen clip to PlayFlat
 * or a positioned source, and end in PlayOnce. Loops share the second flat source with pitched
 * one-shots, so starting and stopping a loop resets what the other use may have left. Music
 * alternates between two sources whose roles swap with each new track.
 */
#include "framework/audio/audio_manager.h"

#include "engine/ui/slider.h"
#include "framework/audio/sound_library.h"
#include "framework/registry/singleton.h"
#include "framework/saves/save_manager.h"

namespace pelmora {
namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr float kCrossFadeSeconds = 2;
constexpr float kAmbientShare = 0.5f;

// The library's flat sources.
constexpr int kPlainSource = 0, kPitchedSource = 1;

}  // namespace

void AudioManager::OnWake() {
  // Only on or off is saved, so a slider left at 0.3 comes back as 1 in the next run.
  sfxVolumePercent = IsSoundOn() ? 1 : 0;
  musicVolumePercent = SaveManager::Load(SaveManager::GameMusicVolume, true) ? 1 : 0;
  if (!sliders.empty()) {
    // A slider's index equals its AudioChannel number: 0 for effects, 1 for music.
    At(sliders, 0)->SetValueSilently(sfxVolumePercent);
    At(sliders, 1)->SetValueSilently(musicVolumePercent);
  }
  BecomeSingleton(instance, *this);
}

// The library stops its own sources when the scene is left; the footsteps are not among them.
void AudioManager::OnLeaveScene() { playerWalkAudioSource->Stop(); }

float AudioManager::PlaySound2D(AudioGroupType soundName, float volume, bool random) {
  return PlayFlat(kPlainSource, library->Group(soundName).Choose(random), volume, 1);
}

float AudioManager::PlaySound2D(const SoundGroup& group, float volume) {
  return PlayFlat(kPlainSource, group.Choose(true), volume, 1);
}

float AudioManager::PlaySoundPitch(AudioGroupType type, float pitch) {
  return PlayFlat(kPitchedSource, library->Group(type).Choose(true), 1, pitch);
}

float AudioManager::PlayFlat(int sourceIndex, Asset<AudioClip> clip, float volume, float pitch) {
  if (!clip || library->audioSources.empty()) return 0;
  return PlayOnce(*At(library->audioSources, sourceIndex), *clip, volume, pitch);
}

float AudioManager::PlaySound3D(AudioGroupType soundName, Vec3 position, float volume, bool random) {
  const Asset<AudioClip> clip = library->Group(soundName).Choose(random);
  if (!clip || library->audioSources.empty()) return 0;
  AudioSource& source = library->FreeSource3D();
  source.Self().SetPosition(position);
  return PlayOnce(source, *clip, volume, 1);
}

float AudioManager::PlayOnce(AudioSource& source, const AudioClip& clip, float volume, float pitch) {
  // Set every time, because sources are reused and would otherwise keep the pitch of an earlier
  // sound.
  source.SetPitch(pitch);
  // The volume goes along with the one-shot, and the source's own is not set here. The returned
  // length takes no account of pitch.
  source.PlayOneShot(clip, sfxVolumePercent * volume);
  return clip.Length();
}

float AudioManager::PlayLoopSound2D(AudioGroupType soundName, float volume, bool random) {
  return PlayLoop(library->Group(soundName).Choose(random), volume);
}

float AudioManager::PlayLoopSound2D(const SoundGroup& group, float volume) {
  return PlayLoop(group.Choose(true), volume);
}

// Takes over the shared source's clip, so a new loop replaces the one before. The pitch goes back
// to 1 because a pitched one-shot may have changed it.
float AudioManager::PlayLoop(Asset<AudioClip> clip, float volume) {
  if (!clip || library->audioSources.empty()) return 0;
  AudioSource& source = *At(library->audioSources, kPitchedSource);
  source.clip = clip;
  source.SetLoop(true);
  source.SetPitch(1);
  source.SetVolume(sfxVolumePercent * volume);
  source.Play();
  return clip->Length();
}

void AudioManager::StopLoopSound2D() {
  if (library->audioSources.empty()) return;
  AudioSource& source = *At(library->audioSources, kPitchedSource);
  source.Stop();
  source.SetVolume(1);  // The pitched one-shots share this source.
}

// Goes by the saved switch, not by the current volume.
bool AudioManager::PlaySound(AudioSource& source) {
  const bool isOn = IsSoundOn();
  if (isOn) source.Play();
  return isOn;
}

bool AudioManager::IsSoundOn() const { return SaveManager::Load(SaveManager::GameSoundVolume, true); }

void AudioManager::PlayMusic(AudioGroupType musicName) {
  const Asset<AudioClip> track = library->Group(musicName).Choose(false);
  if (!track) return;
  // Swaps the roles: 1 - 0 is 1, and 1 - 1 is 0. This comes after the check for a track, so a
  // group without clips leaves the current music alone.
  activeMusicSourceIndex = 1 - activeMusicSourceIndex;
  ActiveMusic().clip = track;
  Start(CrossFade());
  ActiveMusic().Play();
}

// A later change of music does not end a fade: each works on whichever sources have the two roles just then.
Routine AudioManager::CrossFade() {
  // The two volumes add up to the music volume: half a second in, share is 0.25, so the new track
  // has a quarter and the old one three quarters. The music volume is read anew each frame, so a
  // change during the fade is followed. The clamp matters on the last step, where share may pass
  // 1.
  for (float share = 0; share < 1;) {
    share += engine::kFrameSeconds / kCrossFadeSeconds;
    ActiveMusic().SetVolume(musicVolumePercent * Clamp01(share));
    OtherMusic().SetVolume(musicVolumePercent * (1 - Clamp01(share)));
    co_await NextFrame();
  }
  OtherMusic().Stop();
}

AudioSource& AudioManager::ActiveMusic() { return *library->musicSource[activeMusicSourceIndex]; }
AudioSource& AudioManager::OtherMusic() { return *library->musicSource[1 - activeMusicSourceIndex]; }

void AudioManager::StopMusic() {
  // Both are stopped, as both can be sounding during a cross-fade.
  for (const Ref<AudioSource>& source : library->musicSource) source->Stop();
}

// May be called repeatedly while walking: the volume follows the speed, but steps already playing
// are not restarted. A speed of 0.5 with effects at 0.4 gives 0.2.
void AudioManager::PlayerWalking(bool walking, float speed) {
  AudioSource& steps = *playerWalkAudioSource;
  if (walking) {
    walkSpeed = Clamp01(speed);
    steps.SetVolume(walkSpeed * sfxVolumePercent);
    if (!steps.IsPlaying()) steps.Play();
  } else if (steps.IsPlaying()) {
    steps.Stop();
  }
}

void AudioManager::SetVolume(float volumePercent, AudioChannel channel) {
  if (channel == AudioChannel::Music) {
    musicVolumePercent = Clamp01(volumePercent);
    SaveManager::Save(SaveManager::GameMusicVolume, volumePercent > 0);
  } else {
    sfxVolumePercent = Clamp01(volumePercent);
    SaveManager::Save(SaveManager::GameSoundVolume, volumePercent > 0);
    // Volumes that are products have to be worked out again here; walkSpeed is remembered for this
    // purpose.
    playerWalkAudioSource->SetVolume(walkSpeed * sfxVolumePercent);
    if (ambientSource) ambientSource->SetVolume(sfxVolumePercent * kAmbientShare);
  }
  for (const Ref<AudioSource>& source : library->musicSource) source->SetVolume(musicVolumePercent);
  for (const Ref<AudioSource>& source : audios) source->SetVolume(sfxVolumePercent);
}

// The number serves both as the slider's index and as the channel, so the two orders must stay the
// same.
void AudioManager::SetVolume(int type) { SetVolume(At(sliders, type)->Value(), static_cast<AudioChannel>(type)); }

}  // namespace pelmora

/*
 * Turns a source's settings into Sounds for the mixer and keeps Refs to the voices that come back.
 * Those Refs read as empty when a sound is over, so nothing here tracks the end; the setters reach
 * only the main voice, never a one-shot that is playing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace engine {

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  Mixer& mixer = Service<Mixer>();
  // The old sound stops even when there is then nothing to play.
  mixer.Stop(voice);
  if (!clip || !IsLive()) return;
  Sound sound = SoundOf(*clip);
  sound.loop = loop;
  voice = mixer.Play(std::move(sound));
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float share) {
  if (!IsLive()) return;
  Sound sound = SoundOf(oneShot);
  sound.volume *= share;
  // Refs to finished one-shots are swept out here, so the list does not grow with each play.
  std::erase(oneShots, nullptr);
  oneShots.push_back(Service<Mixer>().Play(std::move(sound)));
}

void AudioSource::Stop() {
  Mixer& mixer = Service<Mixer>();
  mixer.Stop(voice);
  for (const Ref<Voice>& oneShot : oneShots) mixer.Stop(oneShot);
}

bool AudioSource::IsPlaying() const {
  return voice || std::ranges::any_of(oneShots, [](const Ref<Voice>& oneShot) { return oneShot != nullptr; });
}

void AudioSource::SetVolume(float newVolume) {
  volume = Clamp01(newVolume);
  if (voice) voice->sound.volume = volume;
}

void AudioSource::SetPitch(float newPitch) {
  pitch = newPitch;
  if (voice) voice->sound.pitch = pitch;
}

void AudioSource::SetLoop(bool on) {
  loop = on;
  if (voice) voice->sound.loop = loop;
}

Sound AudioSource::SoundOf(const AudioClip& played) const {
  return {.clip = played,
          .volume = volume,
          .pitch = pitch,
          .place = positioned ? &Self() : nullptr,
          .nearDistance = nearDistance,
          .farDistance = farDistance};
}

}  // namespace engine

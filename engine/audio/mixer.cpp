/*
 * Keeps the list of playing voices and moves it on in each frame that is not paused, with or
 * without speakers. Play fills a place, Advance sends each voice's controls to the speakers and
 * then moves its time, and a voice that ends empties its place. A voice gets a channel only when
 * speakers exist, so wherever a channel is set the speakers may be used unchecked.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.1f, kHighestPitch = 4;

// A pitch of 0 becomes 0.1 and 8 becomes 4; NaN fails the comparison and becomes 0.1, so time
// always moves forward.
float PlayablePitch(float pitch) { return pitch > kLowestPitch ? std::min(pitch, kHighestPitch) : kLowestPitch; }

}  // namespace

Mixer::Mixer(World& world, AudioOutput output) : world(world), speakers(Speakers::Open(output)) {
  if (!speakers && output != AudioOutput::Silent) log::Warning("There is no audio device; the game will be silent.");
  played.reserve(kRemembered);
  world.On(Phase::Layout).Add(this, &Mixer::Advance);
  world.OnPause.Add(this, &Mixer::SetPaused);
}

void Mixer::Prepare(const AudioClip& clip) {
  if (speakers) speakers->Prepare(clip);
}

Ref<Voice> Mixer::Play(Sound sound, double fromSecond) {
  Remember(sound);
  // Emptied places are used first. Growing a deque at its end moves none of its elements, so
  // voices already playing stay where their Refs point.
  const auto unused = std::ranges::find_if(voices, [](const std::optional<Voice>& voice) { return !voice; });
  std::optional<Voice>& place = unused != voices.end() ? *unused : voices.emplace_back();
  return place.emplace(std::move(sound), fromSecond);
}

void Mixer::Stop(const Ref<Voice>& voice) {
  if (!voice) return;
  if (voice->channel) speakers->Cut(*voice->channel);
  for (std::optional<Voice>& place : voices) {
    if (place && &*place == voice.Get()) place.reset();
  }
}

void Mixer::Advance() {
  if (world.IsPaused()) return;
  for (std::optional<Voice>& voice : voices) {
    if (!voice) continue;
    // This comes before the time moves, so a new voice starts exactly at its fromSecond.
    if (speakers) SendToSpeakers(*voice);
    const double length = voice->sound.clip.Length();
    voice->time += kFrameSeconds * PlayablePitch(voice->sound.pitch);
    if (voice->time < length - kTimeSlack) continue;
    if (voice->sound.loop) {
      // The overshoot is kept: at length 2, a time of 2.01 goes on from 0.01.
      voice->time = std::fmod(voice->time, length);
    } else {
      // The sound card keeps its own time, and is a little behind.
      if (voice->channel) speakers->LetRingOut(*voice->channel);
      voice.reset();
    }
  }
}

void Mixer::SendToSpeakers(Voice& voice) {
  const Speakers::Controls controls = ControlsOf(voice.sound);
  if (voice.channel) {
    speakers->Adjust(*voice.channel, controls);
  } else if (controls.volume > 0) {
    // A voice that was too quiet, or found no free channel, joins at the time it has reached by
    // now.
    voice.channel = speakers->Start(voice.sound.clip, voice.time, controls);
  }
}

Speakers::Controls Mixer::ControlsOf(const Sound& sound) const {
  Speakers::Controls controls{Clamp01(sound.volume), PlayablePitch(sound.pitch), sound.loop};
  if (!sound.place || !listener) return controls;
  const Vec3 offset = Inverse(listener->Rotation()) * (sound.place->Position() - listener->Position());
  const float distance = glm::length(offset);
  if (distance > sound.nearDistance) {
    // Between the two distances the volume falls evenly: with 6 and 20, a sound at 13 has 7 of 14
    // left and plays at half.
    controls.volume *= Clamp01(Share(sound.farDistance - distance, sound.farDistance - sound.nearDistance));
  }
  // Everything is heard as if it lay some way ahead, so that a sound close by does not jump from ear to ear.
  controls.direction = {offset.x, 0, std::abs(offset.z) + sound.nearDistance};
  return controls;
}

void Mixer::SetPaused(bool paused) {
  if (speakers) speakers->SetPaused(paused);
}

void Mixer::Remember(const Sound& sound) {
  if (played.size() < kRemembered) return played.push_back(sound);
  // When the ring is full the oldest gives way: after 258 sounds, slots 0 and 1 are overwritten
  // and slot 2 is the oldest.
  played[oldestPlayed] = sound;
  oldestPlayed = (oldestPlayed + 1) % kRemembered;
}

std::vector<Sound> Mixer::TakePlayed() {
  std::vector<Sound> taken = played;
  std::ranges::rotate(taken, taken.begin() + std::exchange(oldestPlayed, 0));
  played.clear();
  return taken;
}

Samples Mixer::RenderFrame() {
  if (!speakers) throw InvalidOperation("a silent game has no sound to render");
  return speakers->Render(Speakers::kLoopbackRate / kFramesPerSecond);
}

}  // namespace engine

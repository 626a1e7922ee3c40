#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/speakers.h"
#include "engine/core/ref.h"

namespace engine {

class Object;
class World;

/// A clip and how it is played.
struct Sound {
  AudioClip clip;
  float volume = 1;  ///< 0..1.
  float pitch = 1;   ///< 2 is an octave higher and half as long.
  bool loop = false;
  Ref<Object> place;       ///< Where it comes from; a sound without a place is flat.
  float nearDistance = 0;  ///< From the listener: full volume within the near distance, none beyond the far one.
  float farDistance = 0;
};

/// A sound that is playing. A Ref to it reads as empty once it is over.
class Voice : public Tracked {
 public:
  Voice(Sound sound, double time) : sound(std::move(sound)), time(time) {}

  Sound sound;  ///< Changes are heard from the end of the frame.

 private:
  friend class Mixer;

  double time;                 ///< Seconds into the clip.
  std::optional<int> channel;  ///< None until it is loud enough to be heard.
};

/// The service that plays all sounds. They run on the game's real time whether or not anybody hears them, so a game
/// plays the same with and without a sound card. It is silent, and unpacks nothing, unless provided with an output.
class Mixer : public Tracked {
 public:
  static constexpr size_t kRemembered = 256;

  /// An output that cannot be opened is a warning, and leaves the game silent.
  explicit Mixer(World& world, AudioOutput output = AudioOutput::Silent);

  bool IsSilent() const { return !speakers; }

  /// Unpacks a clip ahead of its use, so that a long one does not hold up the frame in which it starts.
  void Prepare(const AudioClip& clip);

  Ref<Voice> Play(Sound sound, double fromSecond = 0);

  /// Does nothing when it is over already.
  void Stop(const Ref<Voice>& voice);

  /// The ears. Without them, sounds that have a place are heard flat.
  Ref<Object> listener;

  /// The sounds started since the last call, oldest first, as they began; at most the latest kRemembered.
  std::vector<Sound> TakePlayed();

  /// What one frame sounds like; call it after each. Throws unless the output is the loopback.
  Samples RenderFrame();

 private:
  void Advance();
  void SendToSpeakers(Voice& voice);
  Speakers::Controls ControlsOf(const Sound& sound) const;
  void SetPaused(bool paused);
  void Remember(const Sound& sound);

  World& world;
  std::unique_ptr<Speakers> speakers;
  std::deque<std::optional<Voice>> voices;  ///< Places that are used again and never move.
  std::vector<Sound> played;                ///< A ring, once it is full.
  size_t oldestPlayed = 0;
};

}  // namespace engine

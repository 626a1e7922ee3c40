#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

/// Where the game's sound goes.
enum class AudioOutput {
  Silent,
  Device,
  Loopback,  ///< Into memory, on request: for tests, and for the sound track of a film.
};

/// The sound card: a fixed number of channels, each of which plays one clip. Only the Mixer talks to it.
class Speakers {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// How a channel sounds.
  struct Controls {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction = kZero;  ///< As the listener sees it; zero is in the middle.
  };

  /// Null when there is no such output.
  static std::unique_ptr<Speakers> Open(AudioOutput output);
  ~Speakers();

  /// Starts unpacking the clip on another thread.
  void Prepare(const AudioClip& clip);

  /// Takes a channel and plays from that second of the clip. Empty when all are busy.
  std::optional<int> Start(const AudioClip& clip, double from, const Controls& controls);
  void Adjust(int channel, const Controls& controls);

  /// Each gives the channel back: at once, or when its clip is over.
  void Cut(int channel);
  void LetRingOut(int channel);

  void SetPaused(bool paused);

  /// Mixes the next stretch, in stereo. Loopback only.
  Samples Render(int countPerChannel);

 private:
  struct State;

  explicit Speakers(std::unique_ptr<State> state);

  std::unique_ptr<State> state;
};

}  // namespace engine

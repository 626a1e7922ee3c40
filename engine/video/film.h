#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"

namespace engine {

struct OpenedFilm;

/// An Ogg film: Theora pictures, with or without a Vorbis sound track. A frame is unpacked only when it is asked for.
class Film {
 public:
  static constexpr size_t kMostBytes = 128 << 20;

  /// The bytes may come from anywhere. What is damaged, cut short, too large or too long is refused.
  static OpenedFilm Open(std::string name, std::shared_ptr<const std::string> bytes);
  ~Film();

  int Width() const;
  int Height() const;

  /// Seconds.
  double Length() const;
  const std::optional<AudioClip>& SoundTrack() const { return soundTrack; }

  /// The number of the frame that shows at that second; the first or the last outside the film.
  int FrameAt(double second) const;

  /// Unpacks a frame into `picture`, which takes the film's size. The frame after the last one asked for is cheapest.
  void Decode(int frame, Picture& picture);

 private:
  struct Decoder;

  Film();

  std::unique_ptr<Decoder> decoder;
  std::optional<AudioClip> soundTrack;
};

/// A film, or why there is none.
struct OpenedFilm {
  std::unique_ptr<Film> film;
  std::string error;
};

}  // namespace engine

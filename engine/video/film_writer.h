#pragma once

#include <memory>
#include <string>

#include "engine/audio/samples.h"
#include "engine/render/picture.h"

namespace engine {

/// Packs pictures and sound into a film that Film can open. For tools and tests; what it cannot do, it throws.
class FilmWriter {
 public:
  struct Format {
    int width = 0;
    int height = 0;
    int framesPerSecond = 30;
    float quality = 0.7f;  ///< 0..1.
  };

  explicit FilmWriter(Format format);
  ~FilmWriter();

  /// The picture must have the film's size. Its opacity is ignored.
  void AddFrame(const Picture& picture);

  /// Continues the sound track, which starts with the first frame. All pieces must have the same rate and channels.
  void AddSound(const Samples& samples);

  /// The bytes of the .ogv file so far.
  std::string Bytes() const;

 private:
  struct Encoder;

  std::unique_ptr<Encoder> encoder;
  Samples sound;
};

}  // namespace engine

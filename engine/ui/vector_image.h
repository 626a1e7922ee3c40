#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace engine {

class VectorClip;
namespace gl {
class Texture;
}

/// Plays an animated vector image in its rectangle, in real time, from when it is switched on.
class VectorImage : public Widget {
 public:
  Color color = kWhite;
  bool loop = true;

  /// From the start.
  void Play();

  /// Stays at the frame that it shows.
  void Stop();

  void Paint(Painter& painter) override;

 private:
  void OnEnable() override { Play(); }

  Asset<VectorClip> clip;
  double startedAt = 0;
  std::optional<double> stoppedAt;
  Picture picture;
  int pictureFrame = -1;
  std::shared_ptr<gl::Texture> texture;

  BIND_FIELDS(clip, color, loop)
  BIND_METHODS(Play, Stop)
};

}  // namespace engine

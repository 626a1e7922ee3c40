#pragma once

#include <memory>

#include "engine/ui/widget.h"

namespace engine {

class VideoPlayer;
namespace gl {
class Texture;
}

/// Shows a video player's film in its rectangle, keeping the film's shape. Frames are unpacked only while it is drawn.
class VideoImage : public Widget {
 public:
  VideoImage();
  ~VideoImage() override;

  void SetPlayer(Ref<VideoPlayer> newPlayer);

  void Paint(Painter& painter) override;

 private:
  OptionalRef<VideoPlayer> player;
  bool cover = false;  ///< Fills the rectangle and loses the film's margins, rather than leaving some of it empty.

  std::unique_ptr<gl::Texture> texture;
  uint32_t shownVersion = 0;

  BIND_FIELDS(player, cover)
};

}  // namespace engine

/*
 * Paints the player's current picture in the middle of the widget's rectangle. Frame may unpack a
 * new picture and raise the version, so it is called before the version is compared; the texture
 * is written only when the two differ.
 */
#include "engine/video/video_image.h"

#include "engine/ui/painter.h"
#include "engine/video/video_player.h"

namespace engine {

VideoImage::VideoImage() = default;
VideoImage::~VideoImage() = default;

void VideoImage::SetPlayer(Ref<VideoPlayer> newPlayer) {
  player = newPlayer;
  // Versions count from 1 once a picture is unpacked, so 0 forces an upload.
  shownVersion = 0;
}

void VideoImage::Paint(Painter& painter) {
  const Box area = Area().LocalBox();
  if (!player || area.IsEmpty()) return;
  const Picture& frame = player->Frame();
  if (frame.pixels.empty()) return;
  if (shownVersion != player->FrameVersion()) {
    shownVersion = player->FrameVersion();
    if (!texture || texture->Width() != frame.width || texture->Height() != frame.height) {
      texture = std::make_unique<gl::Texture>(frame.width, frame.height);
    }
    texture->Write(0, 0, frame.width, frame.height, frame.pixels.data());
  }

  const Vec2 whole = area.Fitted(Vec2(frame.width, frame.height), cover).Size();
  // If whole is 200 by 100 in an area of 100 by 100, reach is 0.25 by 0.5, and the middle half is
  // shown.
  const Vec2 shown = glm::min(whole, area.Size()), reach = shown / whole / 2.0f;
  painter.Draw({.box = Box::Around(area.Center(), shown),
                .texture = texture.get(),
                .texels = {{0.5f - reach.x, 0.5f + reach.y}, {0.5f + reach.x, 0.5f - reach.y}}});
}

}  // namespace engine

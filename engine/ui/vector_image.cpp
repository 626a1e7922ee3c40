/*
 * Draws the frame of an animated clip that is due by real time, at the widget's size in pixels.
 * The frame is drawn and uploaded again only when that size or the frame number changes; otherwise
 * the kept texture is reused.
 */
#include "engine/ui/vector_image.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/render/vector_clip.h"
#include "engine/scene/world.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr int kLargestSide = 1024;

}  // namespace

void VectorImage::Play() {
  startedAt = Time().RealNow();
  stoppedAt.reset();
}

// A second call keeps the first stopping time, so the frame shown does not move.
void VectorImage::Stop() { stoppedAt = stoppedAt.value_or(Time().RealNow()); }

void VectorImage::Paint(Painter& painter) {
  const Vec2 pixels = Area().Size() * painter.PixelsPerUnit();
  const int width = std::clamp(Saturate<int>(pixels.x), 1, kLargestSide);
  const int height = std::clamp(Saturate<int>(pixels.y), 1, kLargestSide);
  if (!texture || width != picture.width || height != picture.height) {
    picture = Picture(width, height);
    texture = std::make_shared<gl::Texture>(width, height);
    // Forgets which frame was drawn, so that the new texture gets its content below even at an
    // unchanged frame number.
    pictureFrame = -1;
  }
  const int frame = clip->FrameAt(stoppedAt.value_or(Time().RealNow()) - startedAt, loop);
  if (std::exchange(pictureFrame, frame) != frame) {
    clip->Draw(frame, picture);
    texture->Write(0, 0, width, height, picture.pixels.data());
  }
  painter.Draw({.box = Area().LocalBox(), .color = color, .texture = texture.get()});
}

}  // namespace engine

/*
 * Plays Lottie files through rlottie. Load refuses a file without frames or a frame rate, and the
 * timing methods rely on that. Copies of a clip share one player and one canvas, so each Draw
 * overwrites what the last one left there.
 */
#include "engine/render/vector_clip.h"

#include <fmt/core.h>
#include <rlottie.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/numbers.h"
#include "engine/data/asset_store.h"

namespace engine {

struct VectorClip::Animation {
  std::unique_ptr<rlottie::Animation> player;
  std::vector<uint32_t> canvas;
};

VectorClip VectorClip::Load(AssetStore& assets, std::string_view name) {
  const std::string file = fmt::format("{}{}", name, name.ends_with(".json") ? "" : ".json");
  auto player = rlottie::Animation::loadFromData(assets.ReadFile(file), file, "", false);
  // With no frames, FrameAt would take a remainder by 0. The negated comparison also refuses a
  // frame rate that is NaN.
  if (!player || player->totalFrame() == 0 || !(player->frameRate() > 0)) {
    throw std::runtime_error(fmt::format("{} is not a Lottie animation", file));
  }
  VectorClip clip;
  clip.animation = std::make_shared<Animation>();
  clip.animation->player = std::move(player);
  return clip;
}

Vec2 VectorClip::Size() const {
  size_t width = 0, height = 0;
  animation->player->size(width, height);
  return {width, height};
}

float VectorClip::Seconds() const { return Share(animation->player->totalFrame(), animation->player->frameRate()); }

int VectorClip::FrameAt(double seconds, bool loop) const {
  const int count = Saturate<int>(animation->player->totalFrame());
  // At 30 frames per second, 2.5 seconds give frame 75; a clip of 60 frames then shows 15 when
  // looping and 59 when not. A negative time gives frame 0.
  const int frame = std::max(0, Saturate<int>(seconds * animation->player->frameRate()));
  return loop ? frame % count : std::min(frame, count - 1);
}

void VectorClip::Draw(int frame, Picture& picture) const {
  if (picture.pixels.empty()) return;
  std::vector<uint32_t>& canvas = animation->canvas;
  // Fits the canvas to this picture and clears the previous drawing.
  canvas.assign(picture.pixels.size(), 0);
  animation->player->renderSync(
      frame, rlottie::Surface(canvas.data(), picture.width, picture.height, picture.width * sizeof(uint32_t)));
  // The canvas holds alpha in the top byte, so 0x80402010 becomes the bytes 0x40, 0x20, 0x10,
  // 0x80.
  std::ranges::transform(canvas, picture.pixels.begin(), [](uint32_t argb) {
    return Pixel{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                 static_cast<uint8_t>(argb >> 24)};
  });
}

}  // namespace engine

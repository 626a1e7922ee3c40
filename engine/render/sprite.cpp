/*
 * Loads pictures by name and turns them into pixels or textures on demand. Load keeps just the
 * file's bytes; Unpacked decodes them at first need and caches the result, which Size and the
 * Rasterise of a non-vector sprite read. Texture builds on Rasterise and caches one texture for
 * each repeat mode.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/data/asset_store.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

/// The longer side of the texture that stands for an SVG in the world.
constexpr int kVectorTextureSide = 256;

Picture OrNothing(DecodedPicture decoded, std::string_view name) {
  if (decoded.picture) return std::move(*decoded.picture);
  log::Error("{}: {}", name, decoded.error);
  // One pixel rather than none keeps Size above zero, by which SpriteRenderer divides.
  return Picture(1, 1);
}

}  // namespace

// Filled from the start, so Unpacked never tries to decode the bytes that such a sprite lacks.
Sprite::Sprite(Picture picture) : unpacked(picture.pixels.empty() ? Picture(1, 1) : std::move(picture)) {}

Sprite Sprite::Load(AssetStore& assets, std::string_view name) {
  // The first ending that has a file wins, so an SVG goes before a PNG or JPEG of the same name.
  for (const char* ending : {".svg", ".png", ".jpg", ""}) {
    Sprite sprite;
    sprite.name = std::string(name) + ending;
    if (!assets.HasFile(sprite.name)) continue;
    sprite.bytes = assets.ReadFile(sprite.name);
    return sprite;
  }
  throw std::runtime_error(fmt::format("there is no picture '{0}'; add {0}.svg, .png or .jpg", name));
}

Vec2 Sprite::Size() const { return {Unpacked().width, Unpacked().height}; }

Picture Sprite::Rasterise(int width, int height) const {
  if (!IsVector()) return Unpacked();
  // A wanted side of 0 or less becomes 1.
  const auto side = [](int wanted) { return std::clamp(wanted, 1, Picture::kLargestSide - 1); };
  return OrNothing(RasteriseSvg(bytes, side(width), side(height)), name);
}

const gl::Texture& Sprite::Texture(bool repeat) const {
  std::shared_ptr<gl::Texture>& texture = textures[repeat];
  if (!texture) {
    texture = std::make_shared<gl::Texture>(Rasterise(kVectorTextureSide, kVectorTextureSide),
                                            gl::Sampling{.repeat = repeat, .mipmaps = true});
  }
  return *texture;
}

const Picture& Sprite::Unpacked() const {
  if (!unpacked) unpacked = OrNothing(IsVector() ? RasteriseSvg(bytes) : DecodePicture(bytes), name);
  return *unpacked;
}

}  // namespace engine

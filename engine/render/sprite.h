#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

class AssetStore;
namespace gl {
class Texture;
}

/// A picture to show: an SVG, PNG or JPEG asset, named with or without its ending, or one made while playing.
/// A file is unpacked only when it is first needed; a damaged one is then logged, and shows as nothing.
class Sprite {
 public:
  explicit Sprite(Picture picture);
  static Sprite Load(AssetStore& assets, std::string_view name);

  /// The name of its file; empty when it has none.
  const std::string& Name() const { return name; }

  /// Whether it can be rasterised sharply at any size.
  bool IsVector() const { return name.ends_with(".svg"); }

  /// Its own size, in pixels.
  Vec2 Size() const;

  /// An SVG as large as fits that size; any other picture at its own.
  Picture Rasterise(int width, int height) const;

  /// With mipmaps; made at first use, which needs a GL context.
  const gl::Texture& Texture(bool repeat = false) const;

 private:
  Sprite() = default;
  const Picture& Unpacked() const;

  std::string name;
  std::string bytes;
  mutable std::optional<Picture> unpacked;
  mutable std::shared_ptr<gl::Texture> textures[2];
};

}  // namespace engine

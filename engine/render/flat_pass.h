#pragma once

#include <array>
#include <vector>

#include "engine/render/flat_visual.h"
#include "engine/render/gl.h"

namespace engine {

/// Draws the flat visuals that a camera sees. Quads that follow each other with one texture go in one call.
class FlatPass {
 public:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Pixel color;
  };

  FlatPass();

  /// Draws either those that are `onTop` or the others.
  void Draw(const Scenery& scenery, const View& view, bool onTop);

  /// The corners go round the quad.
  void Add(const gl::Texture& texture, const std::array<Corner, 4>& quad);

  /// The whole texture, reaching `right` and `up` from its centre.
  void Add(const gl::Texture& texture, Vec3 centre, Vec3 right, Vec3 up, Color color);

  /// A white disc, for what has no picture of its own.
  const gl::Texture& Disc() const { return disc; }

 private:
  void Flush();

  gl::Program program;
  gl::Geometry geometry;
  gl::Texture disc;
  Mat4 worldToClip{1};
  const gl::Texture* current = nullptr;
  std::vector<const FlatVisual*> visuals;
  std::vector<Corner> corners;
  std::vector<uint32_t> indices;
};

}  // namespace engine

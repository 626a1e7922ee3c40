#pragma once

#include <optional>
#include <vector>

#include "engine/core/box.h"
#include "engine/render/gl.h"

namespace engine {

/// A flat rectangle, with all that the one interface shader can do to it. Lengths are in its own units.
struct Quad {
  Box box;
  Color color = kWhite;
  std::optional<Color> lowerColor;  ///< Makes a gradient from the top down.
  float radius = 0;                 ///< Of the corners; at most half the shorter side counts.
  float ring = 0;                   ///< Above 0, only a rim this thick is drawn.
  float blur = 0;
  Box shown{{0, 0}, {1, 1}};  ///< The share of the box that is drawn.
  float sweep = 1;            ///< The share of a clockwise turn from the top that is drawn.

  const gl::Texture* texture = nullptr;
  Box texels{{0, 1}, {1, 0}};  ///< Texture coordinates at the box's lower left and upper right.

  /// Above 0, the texture is a field of distances, drawn where its opacity exceeds `level`; this is how far the opacity
  /// changes over one unit.
  float slope = 0;
  float level = 0.5f;
};

/// Gathers quads and draws them in order, with one call for each run that shares a texture.
class QuadBatch {
 public:
  QuadBatch();

  void Begin(const Mat4& worldToClip, bool depthTest);

  /// `toSheet` takes the quad to a sheet on which `clip` is upright, and `sheetToWorld` from there.
  void Add(const Quad& quad, const Mat4& toSheet, const Box& clip, const Mat4& sheetToWorld);

  void Flush();

 private:
  struct Vertex {
    Vec3 position;
    Vec4 place;  ///< From the box's middle, and in the texture.
    Vec4 shape;  ///< Half the size, radius, ring.
    Vec4 style;  ///< Blur, textured, slope, level.
    Vec4 room;   ///< To the four sides of the clip.
    Vec3 sweep;  ///< The normal of its end, and whether it is over half a turn.
    Pixel color;
  };

  gl::Program program;
  gl::Geometry geometry;
  gl::Texture blank;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  const gl::Texture* texture = nullptr;
  Mat4 worldToClip{1};
  bool depthTest = false;
};

}  // namespace engine

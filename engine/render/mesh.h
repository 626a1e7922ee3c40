#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

/// A box along the axes. A new one is empty.
struct Bounds {
  Vec3 lowest{std::numeric_limits<float>::max()};
  Vec3 highest{std::numeric_limits<float>::lowest()};

  void Include(Vec3 point) {
    lowest = glm::min(lowest, point);
    highest = glm::max(highest, point);
  }
  bool IsEmpty() const { return lowest.x > highest.x; }
  Vec3 Centre() const { return (lowest + highest) * 0.5f; }
  Vec3 Size() const { return highest - lowest; }

  /// For a box in clip space: whether any of it is in sight.
  bool MeetsUnitCube() const {
    const Vec3 gap = glm::max(lowest, -highest);
    return gap.x <= 1 && gap.y <= 1 && gap.z <= 1;
  }

  /// The box around this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

/// A corner of a triangle, as the graphics card gets it.
struct Vertex {
  Vec3 position = kZero;
  Vec3 normal = kUp;
  Vec2 uv{0, 0};
  Pixel color = kOpaqueWhite;
  uint8_t paint = 0;  ///< Which of its model's paints multiplies the colour, from 1; 0 for none.
  uint8_t glow = 0;   ///< At 255 light and shade make no difference.
};

/// Triangles whose corners run clockwise when seen from outside.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  /// Left out if it has no area.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

  /// Adds a transformed copy of another mesh. The matrix may mirror.
  void Append(const Mesh& other, const Mat4& matrix);

  Bounds Measure() const;
  void Clear();
};

/// Whether a transformation turns triangles inside out.
bool Mirrors(const Mat4& matrix);

}  // namespace engine

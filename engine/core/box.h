#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

/// An upright rectangle, y up.
struct Box {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }

  /// The point at these shares of the width and the height.
  Vec2 At(Vec2 shares) const { return min + Size() * shares; }

  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  Box Moved(Vec2 by) const { return {min + by, max + by}; }
  Box Grown(float margin) const { return {min - margin, max + margin}; }
  Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  /// A box of this shape (a width and a height), centred on this one: the largest that lies within it, or, covering,
  /// the smallest that holds it.
  Box Fitted(Vec2 shape, bool cover) const {
    const Vec2 ratio = Size() / shape;
    return Around(Center(), shape * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)));
  }

  /// The upright box around this one once it is transformed.
  Box Transformed(const Mat4& matrix) const {
    const Vec2 size = glm::abs(Vec2(matrix[0])) * Size().x + glm::abs(Vec2(matrix[1])) * Size().y;
    return Around(matrix * Vec4(Center(), 0, 1), size);
  }

  friend bool operator==(const Box&, const Box&) = default;
};

}  // namespace engine

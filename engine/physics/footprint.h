#pragma once

#include "engine/core/math.h"

namespace engine {

/// A point of the ground plane is (x, z).
constexpr Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }
constexpr Vec3 AtHeight(Vec2 point, float height) { return {point.x, height, point.y}; }

/// An upright box or cylinder in the world: a shape on the ground plane, and the heights between which it stands.
struct Footprint {
  Vec2 center{0, 0};
  Vec2 halfSize{0, 0};  ///< Along its own axes. Both are the radius when it is round.
  Vec2 right{1, 0};     ///< Its own x axis, of unit length.
  bool isRound = false;
  float bottom = 0;
  float top = 1;

  static Footprint Box(Vec2 center, Vec2 size) { return {center, size / 2.0f}; }
  static Footprint Circle(Vec2 center, float radius) { return {center, Vec2(radius), {1, 0}, true}; }

  /// An empty one touches nothing.
  bool IsEmpty() const { return !(halfSize.x > 0 && halfSize.y > 0); }

  /// Its own z axis.
  Vec2 Forward() const { return {-right.y, right.x}; }

  /// Half the size of the unturned rectangle around it.
  Vec2 Reach() const { return isRound ? halfSize : glm::abs(right) * halfSize.x + glm::abs(Forward()) * halfSize.y; }

  /// Wider by `margin` on every side.
  Footprint Grown(float margin) const { return {center, halfSize + margin, right, isRound, bottom, top}; }

  bool Contains(Vec2 point) const {
    const Vec2 offset = point - center;
    if (isRound) return glm::dot(offset, offset) <= halfSize.x * halfSize.x;
    return glm::abs(glm::dot(offset, right)) <= halfSize.x && glm::abs(glm::dot(offset, Forward())) <= halfSize.y;
  }

  bool SharesHeightWith(const Footprint& other) const { return bottom <= other.top && other.bottom <= top; }
  bool Overlaps(const Footprint& other) const;

  friend bool operator==(const Footprint&, const Footprint&) = default;
};

}  // namespace engine

/*
 * Works out a collider's footprint on the ground from its object's world matrix.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Footprint Collider::Placed() const {
  const Mat4& world = Self().WorldMatrix();
  const Vec3 base = world * Vec4(offset, 1);
  const Vec2 right = OnGround(world[0]);
  const Vec2 scale{glm::length(right), glm::length(OnGround(world[2]))};
  const float height = size.y * world[1].y;

  constexpr float kLeastScale = 1e-4f;
  const bool isFinite = std::isfinite(base.x + base.y + base.z + scale.x + scale.y + height);
  // Also guards the division by scale.x below; an object tipped on its side can have an axis that
  // vanishes on the ground.
  if (!isFinite || std::min(scale.x, scale.y) < kLeastScale) return {};

  const bool isRound = radius > 0;
  return {.center = OnGround(base),
          .halfSize = isRound ? Vec2(radius * std::max(scale.x, scale.y)) : OnGround(size) * scale / 2.0f,
          .right = isRound ? Vec2(1, 0) : right / scale.x,
          .isRound = isRound,
          .bottom = base.y + std::min(height, 0.0f),
          .top = base.y + std::max(height, 0.0f)};
}

}  // namespace engine

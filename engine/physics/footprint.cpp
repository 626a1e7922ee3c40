/*
 * Decides whether two footprints touch, with the cheap tests first: emptiness and height, then the
 * unturned rectangles, then the centres, and only at the end a Box2D distance query.
 */
#include "engine/physics/footprint.h"

#include <box2d/b2_distance.h>

namespace engine {
namespace {

/// A footprint as the points and radius that a distance query takes, measured from `origin`.
void Describe(const Footprint& footprint, Vec2 origin, b2DistanceProxy& proxy, b2Vec2 (&points)[4]) {
  // Coordinates taken from a nearby origin stay small, which keeps float precision far out in the
  // world.
  const Vec2 center = footprint.center - origin;
  if (footprint.isRound) {
    points[0] = {center.x, center.y};
    return proxy.Set(points, 1, footprint.halfSize.x);
  }
  const Vec2 x = footprint.right * footprint.halfSize.x;
  const Vec2 z = footprint.Forward() * footprint.halfSize.y;
  const Vec2 corners[] = {center - x - z, center + x - z, center + x + z, center - x + z};
  for (int i = 0; i < 4; ++i) points[i] = {corners[i].x, corners[i].y};
  proxy.Set(points, 4, 0);
}

}  // namespace

bool Footprint::Overlaps(const Footprint& other) const {
  if (IsEmpty() || other.IsEmpty() || !SharesHeightWith(other)) return false;
  // Circles of radius 1 at x = 0 and x = 3 leave a gap of 3 - 1 - 1 = 1, so they cannot touch.
  const Vec2 gap = glm::abs(center - other.center) - Reach() - other.Reach();
  if (gap.x > 0 || gap.y > 0) return false;
  if (Contains(other.center) || other.Contains(center)) return true;

  b2Vec2 ownPoints[4], otherPoints[4];
  b2DistanceInput input;
  Describe(*this, center, input.proxyA, ownPoints);
  Describe(other, center, input.proxyB, otherPoints);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  // The zeroed count tells b2Distance that there is no earlier result to start from.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  constexpr float kTouching = 1e-5f;
  return output.distance < kTouching;
}

}  // namespace engine

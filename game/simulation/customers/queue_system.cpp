/*
 * Walks a queue's path stretch by stretch, taking each one's length off the distance until the
 * rest falls within a stretch.
 */
#include "game/simulation/customers/queue_system.h"

namespace pelmora {
namespace {

/// Of length 1, or nothing when the points coincide.
Vec3 Direction(const Object& from, const Object& to) {
  constexpr float kLeastLength = 0.00001f;
  const Vec3 way = to.Position() - from.Position();
  const float length = glm::length(way);
  return length < kLeastLength ? kZero : way / length;
}

}  // namespace

Vec3 QueuePath::GetPosition(float distance) const {
  const int count = Count(pathPoints);
  if (count < 2) return kZero;
  // The two minus signs cancel, so -2 lands 2 beyond firstPosition, away from the queue.
  if (distance < 0) return firstPosition->Position() - Direction(*pathPoints[1], *pathPoints[0]) * distance;

  for (int i = 1; i < count; ++i) {
    const Vec3 from = pathPoints[i - 1]->Position(), to = pathPoints[i]->Position();
    const float length = glm::length(to - from);
    if (distance <= length) return Lerp(from, to, Share(distance, length));
    distance -= length;
  }
  // The rest lies past the end: stretches of 3 and 2 leave 1 of a distance of 6.
  return pathPoints.back()->Position() + Direction(*pathPoints[count - 2], *pathPoints.back()) * distance;
}

}  // namespace pelmora

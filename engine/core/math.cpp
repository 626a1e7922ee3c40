/*
 * Builds the vector and rotation helpers on glm. Input without a direction yields zero, no turn or
 * the target instead of a division by zero. Rotations must be unit quaternions: Inverse only
 * conjugates, and AngleBetween takes their dot product as a cosine.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;

template <class V>
V UnitOrZero(V v) {
  const float length = glm::length(v);
  return length > kShortest ? v / length : V(0);
}

}  // namespace

Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
  const float left = glm::distance(from, to);
  // With a negative distance the first test fails even at the target; left == 0 then prevents the
  // division.
  return left <= distance || left == 0 ? to : from + (to - from) * (distance / left);
}

Quat FromEuler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  // Column 2 is the turned forward axis. Its y is negated because a positive pitch looks down.
  const float pitch = Degrees(std::atan2(-m[2].y, level));
  // Looking straight up or down, yaw and roll are one and the same turn.
  if (level < 1e-4f) return {pitch, Degrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, Degrees(std::atan2(m[2].x, m[2].z)), Degrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
  const Vec3 forward = Normalized(direction);
  if (forward == kZero) return kUnturned;
  Vec3 right = Normalized(glm::cross(up, forward));
  // When up is parallel to forward their cross product vanishes, so another axis stands in: for
  // kUp, forward.z is 0 and kForward serves.
  if (right == kZero) right = Normalized(glm::cross(forward, std::abs(forward.z) < 0.9f ? kForward : kUp));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float share) { return glm::normalize(glm::slerp(from, to, share)); }

Quat RotateTowards(Quat from, Quat to, float degrees) {
  const float left = AngleBetween(from, to);
  // With 90 degrees left and a limit of 30, Slerp gets a share of 1/3.
  return left <= degrees || left == 0 ? to : Slerp(from, to, degrees / left);
}

float AngleBetween(Vec3 a, Vec3 b) {
  if (a == kZero || b == kZero) return 0;
  // Needs no unit vectors, since their lengths scale both arguments alike.
  return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

// q and -q are the same turn, hence the abs; min keeps a dot product rounded above 1 from making
// acos return NaN.
float AngleBetween(Quat a, Quat b) { return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 turn = glm::mat3_cast(rotation);
  return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine

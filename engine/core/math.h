#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kUnturned{1, 0, 0, 0};
inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Within 0..1; what is not a number becomes 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// Not clamped: a share beyond 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

/// The vector on the ground plane.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);

/// A step of at most `distance` that never overshoots.
Vec3 MoveTowards(Vec3 from, Vec3 to, float distance);

/// Euler angles are applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The rotation whose forward is `direction`; unturned for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);

Quat Inverse(Quat rotation);

/// Along the shorter way round.
Quat Slerp(Quat from, Quat to, float share);

/// A turn of at most `degrees` that never overshoots.
Quat RotateTowards(Quat from, Quat to, float degrees);

/// 0..180; 0 when a vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

/// The matrix that scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine

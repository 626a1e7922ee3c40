/*
 * Works out the camera's pose at a moment of a shot.
 */
#include "tools/film/shot.h"

#include <algorithm>

namespace film {

Pose PoseAt(const Shot& shot, double second) {
  // The floor of 1e-3 avoids dividing by zero, and the clamp holds the end pose once the time is
  // up.
  const float t = engine::Clamp01(static_cast<float>(second / std::max(shot.seconds, 1e-3)));
  // Smoothstep: a quarter of the time covers about 0.16 of the way, half the time exactly half.
  const float eased = t * t * (3 - 2 * t);
  return {.focus = engine::Lerp(shot.from.focus, shot.to.focus, eased),
          .yaw = engine::Lerp(shot.from.yaw, shot.to.yaw, eased),
          .pitch = engine::Lerp(shot.from.pitch, shot.to.pitch, eased),
          .size = engine::Lerp(shot.from.size, shot.to.size, eased)};
}

}  // namespace film

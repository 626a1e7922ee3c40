#pragma once

#include "engine/core/math.h"

namespace film {

/// Where the game camera looks from: the point of the ground at the middle of the picture, the turn about y and the
/// tilt below the horizon in degrees, and half the visible height in world units.
struct Pose {
  engine::Vec3 focus{0, 0, 0};
  float yaw = 45;
  float pitch = 46;
  float size = 8.2f;
};

/// One shot of the film: the camera glides from one pose to another. One that follows the player takes the focus as a
/// distance from the player.
struct Shot {
  double seconds = 3;
  Pose from, to;
  bool followsPlayer = false;
};

/// Eased at both ends, so that one shot does not jerk into the next.
Pose PoseAt(const Shot& shot, double second);

}  // namespace film

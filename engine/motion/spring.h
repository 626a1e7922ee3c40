#pragma once

#include "engine/core/math.h"

namespace engine {

/// A point that goes after a goal as a critically damped spring does: its velocity changes smoothly, it never passes a
/// goal that holds still, and a goal that moves at a steady velocity is followed without lag. A goal that jumps is
/// caught up with, smoothly. Each step is exact, whatever the frame's length.
struct Spring {
  Vec3 position = kZero;
  Vec3 velocity = kZero;

  /// Moves on by `seconds` toward a goal that is at `goal` now and moves at `goalVelocity`. `rate` is the spring's
  /// angular frequency, in radians a second: the larger, the tighter it follows.
  void Step(Vec3 goal, Vec3 goalVelocity, float rate, float seconds);

  /// Stands still at a point.
  void Rest(Vec3 at) {
    position = at;
    velocity = kZero;
  }
};

}  // namespace engine

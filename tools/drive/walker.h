#pragma once

#include <functional>

#include "engine/core/math.h"

namespace drive {

class Driver;

/// Lets time pass until the joystick moves the player. Throws a Failure if that takes too long.
void WaitUntilFree(Driver& driver);

/// Steers the player to a point of the ground with the joystick, or as near as the floor goes, and lets go. It sits
/// out a tour. Throws a Failure when there is no way. `givesUp` is asked each frame.
void WalkTo(Driver& driver, engine::Vec3 goal, const std::function<bool()>& givesUp = nullptr);

}  // namespace drive

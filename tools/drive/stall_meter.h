#pragma once

#include "engine/core/ref.h"

namespace engine {
class Joystick;
}

namespace drive {

/// Measures the longest time for which the player of the game scene could neither walk nor tap anything.
class StallMeter {
 public:
  /// To be called after each frame. It looks ten times a second.
  void Watch();

  double LongestSeconds() const;

 private:
  bool IsStalled();

  engine::Ref<engine::Joystick> joystick;
  int stalledLooks = 0;
  int mostStalledLooks = 0;
};

}  // namespace drive

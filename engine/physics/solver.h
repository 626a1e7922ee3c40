#pragma once

#include <memory>
#include <span>

#include "engine/physics/footprint.h"

namespace engine {

/// Moves discs by their velocity among solid footprints. They slide along what they meet, and never pass through it.
class Solver {
 public:
  /// One of the discs, for the length of a step.
  struct Disc {
    Footprint footprint;  ///< A box counts as the circle inside it.
    Vec2 velocity{0, 0};
  };

  Solver();
  ~Solver();

  /// Only the places of the list that differ from the last one cost anything.
  void SetObstacles(std::span<const Footprint> obstacles);

  /// Moves the discs, and takes from their velocities what ran into something.
  void Step(std::span<Disc> discs, float seconds);

 private:
  class Simulation;
  std::unique_ptr<Simulation> simulation;
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/footprint.h"

namespace engine {

/// Where on the ground plane one can walk, and the ways across it.
class NavMesh {
 public:
  /// How far the mesh keeps from obstacles, in metres. A gap must be about 1 m wide to be a way.
  static constexpr float kClearance = 0.35f;

  /// The mesh ends this far from the origin along each axis.
  static constexpr float kExtent = 256;

  NavMesh();
  ~NavMesh();

  /// Makes the mesh cover the floors, less the obstacles that are in a walker's way. Only the tiles under places of the
  /// lists that differ from the last bake are made again. Returns how many those were.
  int Bake(std::span<const Footprint> floors, std::span<const Footprint> obstacles);

  /// The nearest point of the mesh, if there is a mesh.
  std::optional<Vec2> Nearest(Vec2 point) const;

  /// Fills `corners` with the way between the points of the mesh nearest to `from` and `to`, both included.
  /// When there is no way, it leaves `corners` empty and returns false.
  bool FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) const;

 private:
  class Tiles;
  std::unique_ptr<Tiles> tiles;
  std::vector<Footprint> bakedFloors, bakedObstacles;
};

}  // namespace engine

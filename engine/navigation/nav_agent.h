#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Navigation;

/// Walks its object to a destination on the navigation mesh, and finds a new way when the mesh changes or the object is
/// put elsewhere. It neither turns the object nor changes its height, and agents pass through each other.
class NavAgent : public Component {
 public:
  float speed = 3.5f;          ///< Metres a second.
  float acceleration = 8;      ///< Metres a second, each second; also for braking.
  float stoppingDistance = 0;  ///< It has arrived when this little of the way is left.
  bool isStopped = false;      ///< Stands still, but keeps its path.

  /// The way is looked for later in this frame or in the next, and then HasPath holds for at least a frame.
  /// A point off the mesh stands for the nearest one on it. One within the stopping distance is reached at once.
  /// Disabling the agent forgets the destination; switching its object off only holds the walk up.
  void SetDestination(Vec3 point);
  Vec3 Destination() const { return destination; }

  /// Forgets the destination.
  void ResetPath();

  /// It is following a way to its destination.
  bool HasPath() const { return !corners.empty(); }

  /// It has a destination and no way there yet. Where there is none, it waits for the scene to open one.
  bool IsPathPending() const { return hasDestination && corners.empty(); }

  Vec3 Velocity() const { return velocity; }

  /// Whether it is live and stands on the mesh.
  bool IsOnMesh() const;

  /// Jumps to the nearest point of the mesh, and forgets the destination. Does nothing and fails without a mesh.
  bool Warp(Vec3 point);

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;

  void Advance(Navigation& navigation, float seconds);
  void Plan(Navigation& navigation, Vec2 from);
  Vec2 Walk(Vec2 from, float seconds);

  std::vector<Vec2> corners;
  size_t nextCorner = 0;
  float wayLeft = 0;
  float pace = 0;  ///< The speed just now.
  Vec3 velocity = kZero;
  Vec3 destination = kZero;
  Vec2 lastPlace{0, 0};  ///< Where this left its object.
  uint32_t plannedMeshVersion = 0;
  bool hasDestination = false;
  bool isPlanned = false;

  BIND_FIELDS(speed, acceleration, stoppingDistance)
};

}  // namespace engine

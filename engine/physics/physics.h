#pragma once

#include <vector>

#include "engine/physics/collider_list.h"
#include "engine/physics/solver.h"
#include "engine/physics/trigger_watch.h"
#include "engine/scene/world.h"

namespace engine {

class RigidBody;

/// The service behind bodies, obstacles and triggers, which put themselves on its lists while they are live.
class Physics : public Tracked {
 public:
  explicit Physics(World& world);

  ColliderList obstacles;
  TriggerWatch triggers;
  std::vector<RigidBody*> rigidBodies;

 private:
  void Step();
  void MoveRigidBodies();
  void ShowBetweenSteps();

  Solver solver;
  uint32_t obstaclesVersion = 0;
  std::vector<Solver::Disc> discs;
};

}  // namespace engine

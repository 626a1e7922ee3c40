#pragma once

#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider_list.h"
#include "engine/scene/world.h"

namespace engine {

class NavAgent;

/// The service that keeps the mesh in line with the scene's floors and obstacles, and moves the agents.
class Navigation : public Tracked {
 public:
  explicit Navigation(World& world);

  /// The mesh of the scene as it is now. What has changed is baked inside the call, so do not keep the answer.
  const NavMesh& Mesh();

 private:
  friend class Floor;
  friend class NavAgent;

  void MoveAgents();

  ColliderList floors;
  ColliderList& obstacles;
  uint32_t floorsVersion = 0;
  uint32_t obstaclesVersion = 0;
  NavMesh mesh;
  uint32_t meshVersion = 0;
  std::vector<NavAgent*> agents;  ///< The live ones.
};

}  // namespace engine

#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// How often walkers look for changes of the scene. A building that grows in a tween is not baked at every frame.
constexpr int kFramesBetweenLooks = 15;

}  // namespace

Navigation::Navigation(World& world) : obstacles(world.Service<Physics>().obstacles) {
  world.On(Phase::Navigation).Add(this, &Navigation::MoveAgents);
}

const NavMesh& Navigation::Mesh() {
  const uint32_t floorsNow = floors.Refresh();
  const uint32_t obstaclesNow = obstacles.Refresh();
  if (floorsNow != floorsVersion || obstaclesNow != obstaclesVersion) {
    floorsVersion = floorsNow;
    obstaclesVersion = obstaclesNow;
    if (mesh.Bake(floors.Footprints(), obstacles.Footprints()) > 0) ++meshVersion;
  }
  return mesh;
}

void Navigation::MoveAgents() {
  const bool isTimeToLook = Time().Frame() % kFramesBetweenLooks == 0;
  if (isTimeToLook && std::ranges::any_of(agents, &NavAgent::hasDestination)) Mesh();
  const float seconds = Time().Delta();
  for (NavAgent* agent : agents) {
    if (agent->hasDestination) agent->Advance(*this, seconds);
  }
}

}  // namespace engine

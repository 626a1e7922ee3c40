/*
 * Puts the obstacle on the physics service's list while enabled, keeping its slot for removal.
 */
#include "engine/physics/obstacle.h"

#include "engine/physics/physics.h"

namespace engine {

void Obstacle::OnEnable() { slot = Service<Physics>().obstacles.Add(*this); }
void Obstacle::OnDisable() { Service<Physics>().obstacles.Remove(slot); }

}  // namespace engine

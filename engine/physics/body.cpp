/*
 * Enters a live body with the physics service's triggers and removes it by its slot.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace engine {

void Body::OnEnable() { slot = Service<Physics>().triggers.AddBody(*this); }
void Body::OnDisable() { Service<Physics>().triggers.RemoveBody(slot); }

}  // namespace engine

/*
 * Has the physics service watch the trigger while it is enabled, keeping the slot for removal.
 */
#include "engine/physics/trigger.h"

#include "engine/physics/physics.h"

namespace engine {

void Trigger::OnEnable() { slot = Service<Physics>().triggers.AddVolume(*this); }
void Trigger::OnDisable() { Service<Physics>().triggers.RemoveVolume(slot); }

}  // namespace engine

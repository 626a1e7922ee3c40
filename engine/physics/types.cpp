/*
 * Registers the physics components, base classes included, with the type registry in a single
 * call.
 */
#include "engine/physics/types.h"

#include "engine/data/type_registry.h"
#include "engine/physics/obstacle.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger.h"

namespace engine {

void AddPhysicsTypes(TypeRegistry& types) { types.Add<Body, Collider, Obstacle, RigidBody, Trigger>(); }

}  // namespace engine

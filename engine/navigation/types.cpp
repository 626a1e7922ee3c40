/*
 * Registers the floor and the navigation agent with a type registry in one call.
 */
#include "engine/navigation/types.h"

#include "engine/data/type_registry.h"
#include "engine/navigation/floor.h"
#include "engine/navigation/nav_agent.h"

namespace engine {

void AddNavigationTypes(TypeRegistry& types) { types.Add<Floor, NavAgent>(); }

}  // namespace engine

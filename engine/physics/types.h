/*
 * Declares the call that registers the physics component types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddPhysicsTypes(TypeRegistry& types);

}  // namespace engine

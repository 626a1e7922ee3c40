/*
 * Declares the one call that adds the motion components to a type registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddMotionTypes(TypeRegistry& types);

}  // namespace engine

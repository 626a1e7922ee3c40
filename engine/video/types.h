/*
 * Declares the call that adds the video types to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddVideoTypes(TypeRegistry& types);

}  // namespace engine

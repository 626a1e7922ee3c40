/*
 * Declares the one call that adds the navigation components to a type registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddNavigationTypes(TypeRegistry& types);

}  // namespace engine

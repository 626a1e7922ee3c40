/*
 * Declares the one call that registers the UI component types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddUiTypes(TypeRegistry& types);

}  // namespace engine

/*
 * Lets callers register the render types without including their headers.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddRenderTypes(TypeRegistry& types);

}  // namespace engine

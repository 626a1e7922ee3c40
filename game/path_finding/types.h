/*
 * Declares the call that registers the path finding types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddPathFindingTypes(engine::TypeRegistry& types);

}  // namespace pelmora

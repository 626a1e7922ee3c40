/*
 * Declares the function that registers the storage types with a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddStorageTypes(engine::TypeRegistry& types);

}  // namespace pelmora

/*
 * Forward-declares the registry, so that including this pulls in no engine header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddMovementTypes(engine::TypeRegistry& types);

}  // namespace pelmora

/*
 * Forward-declares the registry, so that including this pulls in no engine header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddPlayerTypes(engine::TypeRegistry& types);

}  // namespace pelmora

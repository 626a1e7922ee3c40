/*
 * Declares the registration of the item types; a forward declaration of the registry suffices.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddItemTypes(engine::TypeRegistry& types);

}  // namespace pelmora

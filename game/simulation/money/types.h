/*
 * Declares the registration of the money types; a forward declaration of the registry suffices.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddMoneyTypes(engine::TypeRegistry& types);

}  // namespace pelmora

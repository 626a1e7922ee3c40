/*
 * Declares the registration call, with a forward declaration in place of the registry's header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddTableTypes(engine::TypeRegistry& types);

}  // namespace pelmora

/*
 * Offers the registration of the framework's types without including the registry's own header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddFrameworkTypes(engine::TypeRegistry& types);

}  // namespace pelmora

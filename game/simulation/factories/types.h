/*
 * Declares the one call that registers the factory components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddFactoryTypes(engine::TypeRegistry& types);

}  // namespace pelmora

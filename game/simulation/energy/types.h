/*
 * Declares the one call that registers the energy components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddEnergyTypes(engine::TypeRegistry& types);

}  // namespace pelmora

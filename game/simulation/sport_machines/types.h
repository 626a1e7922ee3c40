/*
 * Declares the call that registers the sport machine types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddSportMachineTypes(engine::TypeRegistry& types);

}  // namespace pelmora

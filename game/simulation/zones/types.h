/*
 * Declares the call that registers the zone and door components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddZoneTypes(engine::TypeRegistry& types);

}  // namespace pelmora

#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

/// Makes every component of the engine and the game known to the data.
void AddComponentTypes(engine::TypeRegistry& types);

}  // namespace pelmora

#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

/// The cities, their buildings and the record of their progress.
void AddCityTypes(engine::TypeRegistry& types);

}  // namespace pelmora

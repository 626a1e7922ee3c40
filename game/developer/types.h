/*
 * Declares the registration of the developer types, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddDeveloperTypes(engine::TypeRegistry& types);

}  // namespace pelmora

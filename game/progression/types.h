/*
 * Declares the function that registers the progression types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddProgressionTypes(engine::TypeRegistry& types);

}  // namespace pelmora

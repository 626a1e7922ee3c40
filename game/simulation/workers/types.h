/*
 * Declares the function that registers the worker types with a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddWorkerTypes(engine::TypeRegistry& types);

}  // namespace pelmora

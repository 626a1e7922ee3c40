/*
 * Declares the single call that registers the thief event's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddThiefHackerTypes(engine::TypeRegistry& types);

}  // namespace pelmora

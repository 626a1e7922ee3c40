/*
 * Lets callers register the shell's types without including the registry's header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddShellTypes(engine::TypeRegistry& types);

}  // namespace pelmora

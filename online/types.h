/*
 * Lets a caller register the online types without including their headers.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddOnlineTypes(engine::TypeRegistry& types);

}  // namespace pelmora

/*
 * Declares the call that registers the trade room's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

void AddTradeRoomTypes(engine::TypeRegistry& types);

}  // namespace pelmora

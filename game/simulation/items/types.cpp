/*
 * Registers the item, position and station components with the engine's type registry in one call.
 * Their full definitions are included here, so a caller of AddItemTypes needs only the small
 * header.
 */
#include "game/simulation/items/types.h"

#include "engine/data/type_registry.h"
#include "game/simulation/items/automatic_position.h"
#include "game/simulation/items/item_reference.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/items/manual_position.h"
#include "game/simulation/items/position_controller.h"
#include "game/simulation/items/station_location.h"

namespace pelmora {

void AddItemTypes(engine::TypeRegistry& types) {
  types.Add<ItemReference, ItemsManager>();
  types.Add<PositionController, AutomaticPosition, ManualPosition, StationLocation, StationLocationController>();
}

}  // namespace pelmora

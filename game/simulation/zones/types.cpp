/*
 * Registers the zone and door components with the type registry, in two groups: the three that
 * report on volumes and rooms, and the two that work a door.
 */
#include "game/simulation/zones/types.h"

#include "engine/data/type_registry.h"
#include "game/simulation/zones/door_animation_handler.h"
#include "game/simulation/zones/door_open_handler.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "game/simulation/zones/room_enter_controller.h"
#include "game/simulation/zones/trigger_event_controller.h"

namespace pelmora {

void AddZoneTypes(engine::TypeRegistry& types) {
  types.Add<TriggerEventController, PlayerEnterController, RoomEnterController>();
  types.Add<DoorAnimationHandler, DoorOpenHandler>();
}

}  // namespace pelmora

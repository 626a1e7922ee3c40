/*
 * Registers the sport machines, their manager and ItemOccurrence with the engine's type registry
 * in one call. The includes also bring in classes that the machines' headers only declare, such as
 * ClipPlayer and Model, so that these are complete where the Add templates are instantiated.
 */
#include "game/simulation/sport_machines/types.h"

#include "engine/data/type_registry.h"
#include "engine/motion/clip_player.h"
#include "engine/render/model.h"
#include "game/events/occurrences/item_occurrence.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/energy/energy_generator_controller.h"
#include "game/simulation/items/station_location.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/sport_machines/asiab.h"
#include "game/simulation/sport_machines/hamster_wheel.h"
#include "game/simulation/sport_machines/sports_machine_manager.h"
#include "game/simulation/sport_machines/synced_machines.h"
#include "game/simulation/sport_machines/treadmill.h"
#include "game/simulation/storages/storage_controller.h"

namespace pelmora {

void AddSportMachineTypes(engine::TypeRegistry& types) {
  types.Add<ItemOccurrence, SportMachine, SportsMachineManager>();
  // A new kind of machine has to join this list to be registered here.
  types.Add<Asiab, Bike, EllipticalMachine, HamsterWheel, SeatedRow, Stair, Trampoline, Treadmill>();
}

}  // namespace pelmora

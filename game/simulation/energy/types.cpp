/*
 * Lists the energy components for the type registry. SportMachinesOccurrence is added here
 * although its header lies under game/events, so a second list that named it would register it
 * twice.
 */
#include "game/simulation/energy/types.h"

#include "engine/data/type_registry.h"
#include "game/events/occurrences/sport_machines_occurrence.h"
#include "game/simulation/energy/cable.h"
#include "game/simulation/energy/electron_on_spline_pool_controller.h"
#include "game/simulation/energy/energy_generator_item.h"
#include "game/simulation/energy/energy_generator_wire.h"
#include "game/simulation/energy/generate_energy_with_item.h"
#include "game/simulation/energy/miner.h"
#include "game/simulation/energy/miners_controller.h"

namespace pelmora {

void AddEnergyTypes(engine::TypeRegistry& types) {
  types.Add<Cable>();
  types.Add<ElectronOnSplinePoolController>();
  // No header above is named after this type, so its name has to come in through one of the
  // others.
  types.Add<EnergyGeneratorController>();
  types.Add<EnergyGeneratorItem>();
  types.Add<EnergyGeneratorWire>();
  types.Add<GenerateEnergyWithItem>();
  types.Add<Miner>();
  types.Add<MinersController>();
  types.Add<SportMachinesOccurrence>();
}

}  // namespace pelmora

/*
 * Lists the factory components for the type registry. FactoryTimeController has no include of its
 * own, as the headers of its two subclasses bring it in.
 */
#include "game/simulation/factories/types.h"

#include "engine/data/type_registry.h"
#include "game/simulation/factories/drink_place.h"
#include "game/simulation/factories/need_material_factory_controller.h"
#include "game/simulation/factories/trader.h"
#include "game/simulation/factories/water_machine.h"

namespace pelmora {

void AddFactoryTypes(engine::TypeRegistry& types) {
  types.Add<DrinkPlace>();
  types.Add<FactoryTimeController>();
  types.Add<NeedMaterialFactoryController>();
  types.Add<Trader>();
  types.Add<WaterMachine>();
}

}  // namespace pelmora

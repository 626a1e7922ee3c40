#include "game/simulation/factories/types.h"

#include "engine/data/type_registry.h"
#include "game/simulation/factories/factory_time_controller.h"

namespace pelmora {

void AddFactoryTypes(engine::TypeRegistry& types) { types.Add<FactoryTimeController>(); }

}  // namespace pelmora

#include "game/progression/types.h"

#include "engine/data/type_registry.h"
#include "game/progression/level/player_level_manager.h"

namespace pelmora {

void AddProgressionTypes(engine::TypeRegistry& types) { types.Add<PlayerLevelManager>(); }

}  // namespace pelmora

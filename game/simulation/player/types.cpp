/*
 * Adds the player component and its dust effect to the registry that the caller passes in.
 */
#include "game/simulation/player/types.h"

#include "engine/data/type_registry.h"
#include "game/simulation/player/player.h"
#include "game/simulation/player/player_cloud_effect.h"

namespace pelmora {

void AddPlayerTypes(engine::TypeRegistry& types) { types.Add<Player, PlayerCloudEffect>(); }

}  // namespace pelmora

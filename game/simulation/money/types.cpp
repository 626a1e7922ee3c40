/*
 * Registers the money components with the engine's type registry in one call. It also includes the
 * full definitions of the types that the money headers only forward-declare and that their bound
 * fields refer to.
 */
#include "game/simulation/money/types.h"

#include "engine/data/type_registry.h"
#include "engine/render/model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/simulation/items/position_controller.h"
#include "game/simulation/money/build.h"
#include "game/simulation/money/money_animation_item_reference.h"
#include "game/simulation/money/money_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {

void AddMoneyTypes(engine::TypeRegistry& types) {
  types.Add<MoneyManager, MoneyPlaceController, MoneyAnimationItemReference, Build>();
}

}  // namespace pelmora

/*
 * Picks the present skin's parent object and attaches items to it, keeping either their world or
 * their local placement as the caller asks.
 */
#include "game/simulation/items/position_controller.h"

namespace pelmora {

void PositionController::OnBound() { CheckPerSkin("ParentItems", ParentItems.size(), buildingSkinController); }

Object& PositionController::ParentItem() const { return *ForSkin(ParentItems, buildingSkinController); }

void PositionController::SetParent(Object& item, bool worldPositionStays) const {
  item.SetParent(ParentItem(), worldPositionStays ? engine::Keep::World : engine::Keep::Local);
}

}  // namespace pelmora

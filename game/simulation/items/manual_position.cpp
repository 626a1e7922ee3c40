/*
 * Checks the number of slot lists against the skins at binding, after the base's own check, and
 * picks the present skin's list.
 */
#include "game/simulation/items/manual_position.h"

namespace pelmora {

void ManualPosition::OnBound() {
  PositionController::OnBound();
  CheckPerSkin("positions", positions.size(), buildingSkinController);
}

const ManualPosition::Position& ManualPosition::GetCurrentPosition() const {
  return ForSkin(positions, buildingSkinController);
}

}  // namespace pelmora

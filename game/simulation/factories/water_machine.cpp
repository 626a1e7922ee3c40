/*
 * Hides every skin's tap, lets the base change skins, then shows the present one.
 */
#include "game/simulation/factories/water_machine.h"

namespace pelmora {

void WaterMachine::SetSkin() {
  for (const auto& tap : createPositions) tap->SetActive(false);
  FactoryTimeController::SetSkin();
  CreatePosition().SetActive(true);
}

}  // namespace pelmora

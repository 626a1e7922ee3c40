/*
 * Listens to one volume at a time, the one for the present skin, and turns the player's entries
 * and exits into PlayerEnter and two events. A change of skin runs SetBuildingSkinController
 * again, which moves the subscription over.
 */
#include "game/simulation/zones/player_enter_controller.h"

#include "game/progression/building_skins/building_skin_controller.h"
#include "game/simulation/zones/tags.h"

namespace pelmora {

void PlayerEnterController::OnBound() {
  CheckPerSkin("triggerEventControllers", triggerEventControllers.size(), buildingSkinController);
}

void PlayerEnterController::OnWake() {
  SetBuildingSkinController();
  if (buildingSkinController) {
    buildingSkinController->OnSetSkin.Add(this, &PlayerEnterController::SetBuildingSkinController);
  }
}

void PlayerEnterController::OnDestroy() {
  for (const auto& volume : triggerEventControllers) {
    if (!volume) log::Error("{}: one of the zone's volumes was destroyed before it", Self().Path());
  }
}

void PlayerEnterController::SetBuildingSkinController() {
  // On the first call no volume is in use yet, so there is nothing to unsubscribe from.
  if (triggerEventController) triggerEventController->OnTrigger.Remove(this, &PlayerEnterController::OnTrigger);
  triggerEventController = ForSkin(triggerEventControllers, buildingSkinController);
  triggerEventController->OnTrigger.Add(this, &PlayerEnterController::OnTrigger);
}

void PlayerEnterController::OnTrigger(const engine::Visitor& visitor, ColliderState state) {
  if (visitor.tag != tags::kPlayer) return;
  // Set before the events go out, so that listeners who read it see the new value.
  PlayerEnter = state != ColliderState::Exit;
  OnChangeState.Raise(PlayerEnter);
  OnChange.Raise(*this);
}

}  // namespace pelmora

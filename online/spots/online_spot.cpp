/*
 * Binds a spot's feature to the player and the building: the building's standing triggers
 * Activated, entering and leaving drive `onObject`, the freeze and the dialog, and DialogState
 * passes the dialog's later changes back to the player.
 */
#include "online/spots/online_spot.h"

#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "online/server/server_manager.h"

namespace pelmora {

void OnlineSpot::OnEnable() {
  if (!ServerManager::LocalIp->iran) Self().SetActive(false);
}

void OnlineSpot::OnWake() {
  if (!ServerManager::LocalIp->iran) return;
  player = Locate<Player>();
  playerEnterController->OnChangeState.Add(this, &OnlineSpot::OnChangeState);
  onObject->SetActive(false);
}

void OnlineSpot::OnFirstRun() {
  if (!ServerManager::LocalIp->iran) return;
  buildingPlaceController->WhenActive({this, &OnlineSpot::Activated});
}

void OnlineSpot::OnChangeState(bool playerEnter) {
  onObject->SetActive(playerEnter);
  if (!playerEnter || !buildingPlaceController->Active()) return;
  // The freeze comes first, so that a `failed` called from inside OpenDialog still has the last
  // word.
  player->ForceTask(true);
  OpenDialog({this, [this] { player->ForceTask(false); }});
}

void OnlineSpot::DialogState(bool open) {
  if (playerEnterController->PlayerEnter) player->ForceTask(open);
}

}  // namespace pelmora

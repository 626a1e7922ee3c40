/*
 * Ties a spot in the city to the upgrade dialog of its kind. Waking finds the dialog and waits for
 * the building; its activation tells the worker manager and starts listening for the player.
 * Stepping in opens the dialog and sets the player's forced task, which ends when the dialog
 * reports its closing.
 */
#include "game/progression/upgrades/upgrade_power_place.h"

#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/upgrades/upgrade_power_dialog.h"
#include "game/simulation/player/player.h"
#include "game/simulation/workers/worker_manager.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {

void UpgradePowerPlace::OnWake() {
  upgradePowerDialog = Locate<UpgradePowerPlaceManager>()->GetDialog(upgradePlaceType);
  upgradePowerDialog->OnCloseDialog.Add(this, &UpgradePowerPlace::OnCloseDialog);
  buildingPlaceController->WhenActive({this, &UpgradePowerPlace::Activate});
}

void UpgradePowerPlace::Activate() {
  Locate<WorkerManager>()->ActiveUpgradePlace(upgradePlaceType);
  playerEnterController->OnChangeState.AddOnce(this, &UpgradePowerPlace::OnChangeState);
}

void UpgradePowerPlace::OnChangeState(bool isPlayerInside) {
  // Stepping out changes nothing here: the forced task is released by OnCloseDialog alone.
  if (!isPlayerInside) return;
  upgradePowerDialog->OpenDialog();
  Locate<Player>()->ForceTask(true);
}

void UpgradePowerPlace::OnCloseDialog() { Locate<Player>()->ForceTask(false); }

}  // namespace pelmora

/*
 * Ties the skin shop to a pad in the city. The pad appears when its building becomes active, and
 * the shop opens when the player steps on it or the manager calls Visit; closing lets the player
 * go.
 */
#include "game/progression/player_skins/player_skin_place.h"

#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/player_skins/player_skin_dialog.h"
#include "game/progression/player_skins/player_skin_manager.h"
#include "game/simulation/player/player.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {

void PlayerSkinPlace::OnWake() {
  // Hidden before Activate is registered, so that this cannot undo it.
  pad->SetActive(false);
  const Ref<PlayerSkinManager> manager = Locate<PlayerSkinManager>();
  manager->SetPlace(*this);
  dialog = manager->GetDialog();
  dialog->OnCloseDialog.Add(this, &PlayerSkinPlace::OnCloseDialog);
  playerEnterController->OnChangeState.Add(this, &PlayerSkinPlace::OnChangeState);
  buildingPlaceController->WhenActive({this, &PlayerSkinPlace::Activate});
}

void PlayerSkinPlace::Activate() {
  pad->SetActive(true);
  Locate<PlayerSkinManager>()->SetMissionPlaceController();
}

void PlayerSkinPlace::OnChangeState(bool isPlayerInside) {
  // The open check drops an entry reported after Visit has already opened the shop.
  if (!isPlayerInside || !pad->IsActiveInScene() || dialog->IsOpen()) return;
  Open();
}

bool PlayerSkinPlace::Visit() {
  if (!pad->IsActiveInScene()) return false;
  // True means handled, so the manager does not open the shop itself.
  if (dialog->IsOpen()) return true;
  Locate<Player>()->GoTo(playerEnterController->Self().Position(), stand->Position());
  Open();
  return true;
}

void PlayerSkinPlace::Open() {
  // The stand must be set first, as opening creates the models on it.
  dialog->SetStand(*stand);
  dialog->OpenDialog();
  Locate<Player>()->ForceTask(true);
}

void PlayerSkinPlace::OnCloseDialog() { Locate<Player>()->ForceTask(false); }

}  // namespace pelmora

/*
 * Links the active exchange spot with the brand-power dialog. A spot registers itself once its
 * building is active, which shows the open button; a click then queues an action that holds the
 * player, turns the camera to the spot and opens the dialog. Closing the dialog brings back the
 * camera and the main interface.
 */
#include "online/brand_coins/vantrel_place_manager.h"

#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/ui_manager.h"
#include "game/simulation/player/player.h"
#include "online/brand_coins/vantrel_dialog.h"
#include "online/brand_coins/vantrel_place_controller.h"

namespace pelmora {

void VantrelPlaceManager::OnWake() {
  gameActionsManager = Locate<GameActionsManager>();
  uiManager = Locate<UIManager>();
  cameraManager = Locate<CameraManager>();
  player = Locate<Player>();
  vantrelDialog->OnClose.Add(this, &VantrelPlaceManager::OnCloseDialog);
  // A spot may register before this component wakes, so the button follows the reference and is
  // not simply hidden.
  openVantrelDialogButton->SetActive(static_cast<bool>(currentVantrelPlaceController));
}

void VantrelPlaceManager::SetVantrelPlaceController(VantrelPlaceController& spot) {
  currentVantrelPlaceController = spot;
  openVantrelDialogButton->SetActive(true);
  // Set before the event is raised, so that listeners already see the active state and the new
  // spot.
  isActive = true;
  OnAcive.Raise();
}

void VantrelPlaceManager::OnClickOpenDialog() {
  if (!currentVantrelPlaceController || vantrelDialog->IsOpen()) return;
  gameActionReference.OnStartAction = {this, [this] {
                                         // Paired with ForceTask(false) in Release, which the
                                         // camera call receives as its callback and which also
                                         // ends the queued action.
                                         player->ForceTask(true);
                                         cameraManager->ShowTarget(currentVantrelPlaceController->Self(), 0, {}, {}, {},
                                                                   {this, &VantrelPlaceManager::Release});
                                         vantrelDialog->OpenDialog();
                                         uiManager->MainUIFalse();
                                       }};
  gameActionsManager->AddGameAction(gameActionReference, true);
}

void VantrelPlaceManager::Release() {
  player->ForceTask(false);
  gameActionReference.End();
}

void VantrelPlaceManager::OnCloseDialog() {
  cameraManager->StartComBack(0);
  uiManager->MainUITrue();
  // Comes after the main interface is back, since the spot then sets its button from the player's
  // present position.
  if (currentVantrelPlaceController) currentVantrelPlaceController->OnDialogClose();
}

}  // namespace pelmora

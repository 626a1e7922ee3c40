/*
 * Decides when the skin dialog may open and keeps the floating button, the camera, the player and
 * the main interface in step with it. Both the button's click and a purchase lead to Queue, and
 * the dialog appears only when the queued action starts. Three flags cover different spans:
 * activeButton while a building offers its button, activeDialog from the request until the dialog
 * closes, and isShowing from the opening until the camera has returned. The queued action is ended
 * only at that last point, so it outlives the dialog.
 */
#include "game/progression/building_skins/building_skin_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/canvases.h"
#include "engine/ui/rect.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/ui_manager.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/building_skins/building_skin_dialog.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/player/player.h"

namespace pelmora {

void BuildingSkinManager::OnWake() {
  openSkinDialogButtonObject->SetActive(false);
  buildingSkinDialog->OnCloseDialog.Add(this, &BuildingSkinManager::OnCloseDialog);
  Locate<BuildingPlaceManager>()->OnBuildingPlacePurchased.Add(this, &BuildingSkinManager::CheckShowBuildingSkinDialog);
}

void BuildingSkinManager::ShowOpenSkinDialogButton(BuildingSkinController& controller) {
  // The first building to ask keeps the button until HideOpenSkinDialogButton is called; later
  // requests are ignored until then.
  if (activeButton || !controller.Building()) return;
  buildingPlaceController = controller.Building();
  activeButton = true;
  // Placed before it is switched on, so that it does not appear for a moment where it last stood.
  PlaceButton();
  // While a dialog is queued or open the button stays hidden, but activeButton remembers it for
  // OnCloseDialog.
  openSkinDialogButtonObject->SetActive(!activeDialog);
}

void BuildingSkinManager::HideOpenSkinDialogButton() {
  if (!activeButton) return;
  // The building reference is left in place, because a dialog already queued reads it when its
  // turn comes.
  activeButton = false;
  openSkinDialogButtonObject->SetActive(false);
}

void BuildingSkinManager::OnPhysicsStep() {
  if (activeButton) PlaceButton();
}

// And again once the camera has moved in the frame: a frame without a physics step would leave the button where the
// view was a frame before, and it would judder beside its building as the view glides.
void BuildingSkinManager::OnLateFrame() {
  if (activeButton) PlaceButton();
}

void BuildingSkinManager::PlaceButton() {
  // The button follows the object that holds the skins, not the building's own. Call this only
  // after a building has been stored.
  const Vec3 screen = mainCamera->WorldToScreen(buildingPlaceController->buildingSkinController->Self().Position());
  engine::Service<engine::Canvases>().PinOver(engine::Rect::Of(*openSkinDialogButtonObject), Vec2(screen),
                                              buttonPositionOffset);
}

void BuildingSkinManager::OnClickShowBuildingSkinDialog() {
  if (activeDialog || !buildingPlaceController) return;
  // Set at the request rather than at the opening, so a second click or a purchase cannot queue
  // another dialog in between.
  activeDialog = true;
  Queue();
}

void BuildingSkinManager::CheckShowBuildingSkinDialog(BuildingPlace& place) {
  const Ref<BuildingPlaceController> building = place.buildingPlaceController;
  if (!building || !building->buildingSkinController || activeDialog) return;
  const std::vector<BuildingSkins>& saved = building->buildingSkinController->BuildingSkinsArray();
  const int level = building->Level();
  // The level can pass the end of the saved list, so it is checked before indexing. A level with a
  // single skin leaves nothing to choose: with 1 and 3 skins saved for levels 0 and 1, only level
  // 1 opens the dialog.
  if (level < 0 || level >= Count(saved) || Count(saved[level].buildingSkins) <= 1) return;
  activeDialog = true;
  buildingPlaceController = building;
  Queue();
}

void BuildingSkinManager::Queue() {
  gameActionReference.OnStartAction = {this, &BuildingSkinManager::ShowBuildingSkinDialog};
  Locate<GameActionsManager>()->AddGameAction(gameActionReference, true);
}

void BuildingSkinManager::ShowBuildingSkinDialog() {
  isShowing = true;
  // The matching ForceTask(false) is in the camera callback below, so the player is held beyond
  // the dialog's closing, until the camera is back.
  Locate<Player>()->ForceTask(true);
  cameraPoint->SetPosition(buildingPlaceController->Self().Position() + cameraPointOffset);
  Locate<CameraManager>()->ShowTarget(cameraPoint, 0, nullptr, nullptr, nullptr, {this, [this] {
                                                                                    isShowing = false;
                                                                                    Locate<Player>()->ForceTask(false);
                                                                                    gameActionReference.End();
                                                                                  }});
  // Only the object is hidden; activeButton keeps its value, so the button can return afterwards.
  openSkinDialogButtonObject->SetActive(false);
  activeDialog = true;
  buildingSkinDialog->Show(*buildingPlaceController);
  Locate<UIManager>()->MainUIFalse();
}

void BuildingSkinManager::OnCloseDialog() {
  Locate<CameraManager>()->StartComBack(0);
  // Cleared before the camera has returned, so IsDialogActive turns false earlier than IsShowing.
  activeDialog = false;
  // The button returns only if it has not been withdrawn while the dialog was open.
  if (activeButton) openSkinDialogButtonObject->SetActive(true);
  Locate<UIManager>()->MainUITrue();
}

}  // namespace pelmora

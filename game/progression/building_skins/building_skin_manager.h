#pragma once

#include "framework/actions/game_actions_manager.h"

namespace engine {
class Camera;
}  // namespace engine

namespace pelmora {

class BuildingPlace;
class BuildingPlaceController;
class BuildingSkinController;
class BuildingSkinDialog;

/// Offers a building's skins: a button floats over a building whose look may change while the player stands by it,
/// and the dialog opens from it, or by itself after a level whose look can be chosen has been bought.
class BuildingSkinManager : public Component {
 public:
  void ShowOpenSkinDialogButton(BuildingSkinController& controller);
  void HideOpenSkinDialogButton();
  void OnClickShowBuildingSkinDialog();
  void CheckShowBuildingSkinDialog(BuildingPlace& place);

  bool IsDialogActive() const { return activeDialog; }
  /// From the dialog's opening until the camera is back from the building.
  bool IsShowing() const { return isShowing; }
  Ref<BuildingSkinDialog> Dialog() const { return buildingSkinDialog; }

 private:
  void OnWake() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  void Queue();
  void ShowBuildingSkinDialog();
  void OnCloseDialog();
  void PlaceButton();

  Ref<engine::Camera> mainCamera;
  Ref<BuildingSkinDialog> buildingSkinDialog;
  Ref<Object> openSkinDialogButtonObject;
  Vec2 buttonPositionOffset{0, 0};
  Ref<Object> cameraPoint;  ///< What the camera looks at: off the building, so that it shows above the dialog.
  Vec3 cameraPointOffset{0, 0, 0};
  OptionalRef<BuildingPlaceController> buildingPlaceController;
  bool activeButton = false;
  bool activeDialog = false;
  bool isShowing = false;
  GameActionReference gameActionReference{GameActionType::ChangeBuildingSkin};

  BIND_FIELDS(mainCamera, buildingSkinDialog, openSkinDialogButtonObject, buttonPositionOffset, cameraPoint,
              cameraPointOffset)
  BIND_METHODS(OnClickShowBuildingSkinDialog)
};

}  // namespace pelmora

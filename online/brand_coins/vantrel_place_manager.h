#pragma once

#include "framework/actions/game_actions_manager.h"
#include "framework/vocabulary.h"

namespace pelmora {

class CameraManager;
class Player;
class UIManager;
class VantrelDialog;
class VantrelPlaceController;

/// Knows the city's active exchange spot, and opens the brand-power dialog as a queued action that shows the spot.
class VantrelPlaceManager : public Component {
 public:
  void SetVantrelPlaceController(VantrelPlaceController& spot);
  void OnClickOpenDialog();
  void OnCloseDialog();

  bool isActive = false;  ///< A spot of this city is active.
  Event<> OnAcive;

 private:
  void OnWake() override;
  void Release();

  Ref<VantrelDialog> vantrelDialog;
  Ref<Object> openVantrelDialogButton;
  Ref<VantrelPlaceController> currentVantrelPlaceController;
  Ref<CameraManager> cameraManager;
  Ref<UIManager> uiManager;
  Ref<Player> player;
  GameActionReference gameActionReference{GameActionType::OpenDialog};
  Ref<GameActionsManager> gameActionsManager;

  BIND_FIELDS(vantrelDialog, openVantrelDialogButton)
  BIND_METHODS(OnClickOpenDialog)
};

}  // namespace pelmora

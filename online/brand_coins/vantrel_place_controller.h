#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"

namespace engine {
class ClipPlayer;
class Label;
}  // namespace engine

namespace pelmora {

class BuildingPlaceController;
class BuildingPlaceManager;
class ItemsManager;
class Player;
class PlayerEnterController;
class ProgressBar;
class PropertyItemParticleAnimationManager;
class RoomEnterController;
class ServerManager;
class Storage;
class StorageManager;
class VantrelPlaceManager;
class VantrelPowerManager;

/// The city's brand-coin exchange spot: while the player stands in its zone it takes coin items from the bag as far as
/// the points fill pays for them, reports the batch to the server, and gives the items back beside it when the report
/// fails. It shows the fill and the yield, opens the brand-power dialog, and tells the interface of its room.
class VantrelPlaceController : public Component {
 public:
  void CheckStartWork();
  void EndChangeItemToScore();
  void DeActiveLoading(bool failed);
  void OnDialogClose();

  int ItemCount() const { return itemCount; }
  bool IsConnecting() const { return isConnecting; }

 private:
  void OnEnable() override;
  void OnWake() override;
  void OnCheckIsActive();
  void OnRefreshData();
  void OnUpdateManaAmount(int64_t manaAmount);
  void OnChangeRoomState();
  void OnChangeStateGetScore(bool playerEnter);
  void OnChangeStateOpenDialog(bool playerEnter);
  void OnLateFrame() override;
  void OnDestroyItem();
  void StartRoutine();
  Routine ChangeItemToScore();

  Ref<Storage> storageController;
  Ref<BuildingPlaceController> buildingPlaceController;
  Ref<PlayerEnterController> playerEnterController;
  Ref<PlayerEnterController> playerEnterControllerForOpenDialogButton;
  Ref<RoomEnterController> roomEnterController;
  /// The button that opens the brand-power dialog. World taps go to the joystick, so it is a button of the heads-up
  /// display that the spot keeps over `openDialogButtonPoint`.
  Ref<Object> openDialogButton;
  Ref<Object> openDialogButtonPoint;
  Ref<ProgressBar> manaProgressBar;
  Ref<engine::Label> manaAmountText;
  Ref<engine::Label> scoreAmountPerCryptoText;
  Ref<Storage> storage;
  std::vector<Ref<engine::ClipPlayer>> warningAnimation;
  std::vector<Ref<Object>> loadingFalseObjects;
  std::vector<Ref<Object>> loadingObjects;
  std::vector<Ref<Object>> falseForEN;
  Ref<VantrelPlaceManager> vantrelPlaceManager;
  Ref<VantrelPowerManager> vantrelPowerManager;
  Ref<BuildingPlaceManager> buildingPlaceManager;
  Ref<Player> player;
  bool active = false;
  RoutineHandle routine;
  bool isConnecting = false;
  int itemCount = 0;
  Ref<ServerManager> serverManager;
  Ref<PropertyItemParticleAnimationManager> _propertyItemParticleAnimationManager;
  Ref<StorageManager> storageManager;
  Ref<ItemsManager> itemsManager;
  engine::Tween tween;
  bool firstWarning = false;

  BIND_FIELDS(storageController, buildingPlaceController, playerEnterController,
              playerEnterControllerForOpenDialogButton, roomEnterController, openDialogButton, openDialogButtonPoint,
              manaProgressBar, manaAmountText, scoreAmountPerCryptoText, storage, warningAnimation, loadingFalseObjects,
              loadingObjects, falseForEN)
};

}  // namespace pelmora

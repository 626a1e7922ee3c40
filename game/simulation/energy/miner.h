#pragma once

#include "game/progression/building_skins/per_skin.h"
#include "game/simulation/items/item_info.h"

namespace engine {
class Animator;
class Spline;
}  // namespace engine

namespace pelmora {

class BuildingPlaceController;
class SportMachinesOccurrence;
class Storage;

/// Turns each charge into a coin in its storage. A breakdown or a full storage wastes the charges. Its animator has
/// the flag "IsActive" and the trigger "Add Item", whose clip ends by calling OnEndCreateAnimation.
class Miner : public Component {
 public:
  /// A charge has arrived.
  void AddEnergy();

  /// The coins made since the last call.
  int GetCryptoEarnedForServer();

  /// The coin comes out.
  void OnEndCreateAnimation();

  bool Active = false;  ///< It has been built.
  int CryptoEarned = 0;
  Ref<engine::Spline> Spline;  ///< Its wire, from its group's controller.
  Ref<SportMachinesOccurrence> itemOccurrence;

 private:
  void OnBound() override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnCheckIsActive();
  void SetAnimator();
  void CheckCanWork();
  Routine Mine();

  Asset<ItemInfo> itemInfo;
  Ref<BuildingPlaceController> buildingPlaceController;
  OptionalRef<BuildingSkinController> buildingSkinController;
  Ref<Storage> storage;
  PerSkin<Ref<Object>> createPositions;
  Ref<Object> lowBatteryWarning;

  Ref<engine::Animator> animator;
  int energyCount = 0;
  bool mining = false;                ///< A coin is in the making.
  bool _miningTimeHasPassed = false;  ///< Only its clip is left to play.

  BIND_FIELDS(itemInfo, buildingPlaceController, buildingSkinController, storage, createPositions, lowBatteryWarning,
              Spline, itemOccurrence)
  BIND_METHODS(OnEndCreateAnimation)
};

}  // namespace pelmora

#pragma once

#include "game/simulation/items/station_location.h"
#include "game/simulation/storages/storage_controller.h"
#include "game/simulation/storages/storage_info.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace engine {
class Label;
}

namespace pelmora {

class StorageManager;

/// A place in the gym for one kind of item, which the player stocks or empties by standing in its zone.
class Storage : public StorageController {
 public:
  /// The storage's own kind, whatever it holds.
  Asset<ItemInfo> GetItemsInfo() const override { return storageInfo->itemInfo; }
  bool CanAddItem(Asset<ItemInfo> kind) const override;
  void AddItem(ItemReference& item, bool worldPositionStays) override;
  Ref<ItemReference> GetItem() override;

  /// Where a worker stands to load or unload.
  StationLocation& GetStationLocation() const { return stationLocationController->GetStationLocation(); }

  /// Stops serving the player until the zone is entered again.
  void Disable();

  OptionalRef<PlayerEnterController> playerEnterController;  ///< A coin storage has a pick-up point instead.
  Asset<StorageInfo> storageInfo;

 protected:
  void OnBound() override;
  void OnWake() override;
  void OnFirstRun() override;
  void OnDisable() override { StopTransfer(); }
  void EndAnimationAdd() override;

  virtual void SetUI();

  /// Starts moving items if the player stands in the zone and any can move.
  void OnCheck();

  /// Empty when the storage shows no count.
  Ref<engine::Label> CountText() const;

 private:
  void OnChangeState(bool isPlayerInside);
  void StopTransfer();
  bool IsStockedByPlayer() const;
  bool CanTransfer() const;
  Routine Transfer();

  OptionalRef<StationLocationController> stationLocationController;
  std::vector<Ref<engine::Label>> countTexts;

  Ref<StorageManager> storageManager;
  RoutineHandle transfer;
  bool active = false;  ///< Items are moving.

  BIND_BASE(StorageController)
  BIND_FIELDS(playerEnterController, storageInfo, stationLocationController, countTexts)
};

}  // namespace pelmora

#pragma once

#include "game/simulation/storages/digytal_item_storage.h"

namespace pelmora {

class Player;

/// The pick-up point of a coin storage: its coins come out one by one to the player who stands here.
class ItemStorage : public Component {
 public:
  /// Puts new coins into the storage, as when a saved game is restored.
  void AddNItems(int count);

  void CheckAddItemToPlayer();

  Ref<DigytalItemStorage> storage;

 private:
  void OnBound() override;
  void OnWake() override;
  void OnDisable() override { EndPickUp(); }

  void OnChangeState(bool isPlayerInside);
  bool CanSendCoin() const;
  Routine PickUp();
  void EndPickUp();
  void SendOut(Ref<ItemReference> coin);
  void HandOver(ItemReference& coin);

  Ref<DigytalItemStorageOccupiedBitcoinsVisual> digytalItemStorageOccupiedBitcoinsVisual;
  Ref<PlayerEnterController> playerEnterControllerGetItem;
  OptionalRef<BuildingSkinController> buildingSkinController;
  std::vector<Ref<Object>> storageExitPoints;

  Ref<StorageManager> storageManager;
  Ref<Player> player;
  RoutineHandle pickUp;
  int _addingItemsCount = 0;  ///< Coins on their way, which already count against the bag's capacity.
  int combo = 0;

  BIND_FIELDS(digytalItemStorageOccupiedBitcoinsVisual, playerEnterControllerGetItem, storage, buildingSkinController,
              storageExitPoints)
};

}  // namespace pelmora

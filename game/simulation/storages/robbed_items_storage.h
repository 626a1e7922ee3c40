#pragma once

#include "game/simulation/items/item_reference.h"
#include "game/simulation/items/position_controller.h"
#include "game/simulation/storages/storage_info.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {

class Player;

/// A heap of dropped items, which go to the player's bag once the player has touched it.
class RobbedItemsStorage : public Component {
 public:
  /// The item bounces onto its slot.
  void AddItem(ItemReference& item);

  /// Gives up the last item; empty when there is none.
  Ref<ItemReference> GetItem();

  /// Whether it has lain for `activeTime`.
  bool IsActive() const { return _active; }

  Event<RobbedItemsStorage&> OnStorageIsEmpty;

 private:
  void OnFirstRun() override;

  void OnChangeState(bool isPlayerInside);
  Routine HandOver();

  Asset<StorageInfo> storageInfo;
  float activeTime = 1;
  Ref<PositionController> positionController;
  Ref<PlayerEnterController> playerEnterController;

  std::vector<Ref<ItemReference>> _items;
  Ref<Player> _player;
  bool _active = false;

  BIND_FIELDS(storageInfo, activeTime, positionController, playerEnterController)
};

}  // namespace pelmora

#pragma once

#include "game/simulation/storages/storage_controller.h"

namespace pelmora {

/// The stack that the player carries: one kind at a time, up to a capacity that only trash may pass.
class PlayerBag : public StorageController {
 public:
  bool CanAddItem(Asset<ItemInfo> kind) const override;
  Ref<ItemReference> GetItem() override;

  /// Shows or hides the full marker.
  void CheckIsFull();

  int capacity = 0;  ///< The Player sets it.

 private:
  void OnFirstRun() override { CheckIsFull(); }
  void EndAnimationAdd() override;

  Ref<Object> warningIsFull;

  BIND_BASE(StorageController)
  BIND_FIELDS(warningIsFull, capacity)
};

}  // namespace pelmora

#pragma once

#include "game/simulation/storages/storage_controller.h"

namespace pelmora {

/// A worker's load: any mix of kinds, up to a capacity.
class ManualLoader : public StorageController {
 public:
  bool CanAdd() const override { return TotalItemCount() < capacity; }
  bool CanAddItem(Asset<ItemInfo>) const override { return CanAdd(); }

  /// The kind of the item that comes off next. Throws when there is none.
  Asset<ItemInfo> NextKind() const { return At(items, ItemIsNoReady() ? 0 : ReadyItemCount() - 1)->itemInfo; }

  /// Gives up everything, landed or not, and tells nobody.
  std::vector<Ref<ItemReference>> TakeAll() { return std::exchange(items, {}); }

  int capacity = 0;  ///< The WorkerManager sets it.

  BIND_BASE(StorageController)
  BIND_FIELDS(capacity)
};

}  // namespace pelmora

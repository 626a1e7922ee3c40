#pragma once

#include "game/simulation/storages/storage.h"

namespace pelmora {

/// What the customers of a table leave behind, for the player to carry to a trash can. It takes anything.
class TableTrash : public Storage {
 public:
  bool CanAdd() const override { return true; }
  bool CanAddItem(Asset<ItemInfo>) const override { return true; }

  /// The item goes to the slot after the last, round and round; with no slot, to the slot parent.
  void AddItem(ItemReference& item, bool worldPositionStays) override;

 private:
  BIND_BASE(Storage)
};

}  // namespace pelmora

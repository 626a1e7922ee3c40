#pragma once

#include "game/simulation/storages/storage.h"

namespace pelmora {

/// Swallows whatever it is given.
class Trashcan : public Storage {
 public:
  bool CanAdd() const override { return true; }
  bool CanAddItem(Asset<ItemInfo>) const override { return true; }
  void AddItem(ItemReference& item, bool worldPositionStays) override;
};

}  // namespace pelmora

/*
 * Decides what may join the player's stack, and checks the full marker after each item taken and
 * each landing.
 */
#include "game/simulation/storages/player_bag.h"

namespace pelmora {

bool PlayerBag::CanAddItem(Asset<ItemInfo> kind) const {
  // An empty bag accepts any kind, even with a capacity of 0, as no later test is reached.
  if (IsEmpty()) return true;
  if (!ContainsProductsType(kind->itemType)) return false;
  return kind->itemType == ItemType::Trash || (TotalItemCount() < capacity && kind->Id == GetItemsInfo()->Id);
}

Ref<ItemReference> PlayerBag::GetItem() {
  const Ref<ItemReference> item = StorageController::GetItem();
  CheckIsFull();
  return item;
}

void PlayerBag::EndAnimationAdd() {
  StorageController::EndAnimationAdd();
  CheckIsFull();
}

void PlayerBag::CheckIsFull() {
  warningIsFull->SetActive(TotalItemCount() >= capacity && !ContainsProductsType(ItemType::Trash));
}

}  // namespace pelmora

/*
 * Keeps a list of items in step with their slots and their jumps. Receive appends an item, counts
 * it as pending and sends it off, and the end of a jump comes back through EndAnimationAdd, which
 * lowers the count. The landed items are the front of the list, the pending ones its tail, and
 * GetItem takes from the end of the landed part.
 */
#include "game/simulation/storages/storage_controller.h"

#include <algorithm>

#include "game/progression/building_skins/building_skin_controller.h"

namespace pelmora {

void StorageController::OnBound() {
  CheckPerSkin("positionControllers", positionControllers.size(), buildingSkinController);
}

void StorageController::OnEnable() {
  if (buildingSkinController) buildingSkinController->OnSetSkin.AddOnce(this, &StorageController::SetSkin);
}

bool StorageController::ContainsProductsType(ItemType type) const {
  return std::ranges::any_of(items, [&](const auto& item) { return item->itemInfo->itemType == type; });
}

PositionController& StorageController::GetPositionController() const {
  return *ForSkin(positionControllers, buildingSkinController);
}

Asset<ItemInfo> StorageController::GetItemsInfo() const { return IsEmpty() ? nullptr : items.front()->itemInfo; }

void StorageController::SetSkin() {
  PositionController& slots = GetPositionController();
  for (int i = 0; i < TotalItemCount(); ++i) {
    // The size is set anew for each item, before its position is asked, since a stack may mix
    // kinds.
    slots.itemSize = items[i]->itemInfo->Size;
    slots.SetParent(items[i]->Self(), true);
    items[i]->Self().SetLocalPosition(slots.GetPosition(i));
  }
}

void StorageController::AddItem(ItemReference& item, bool worldPositionStays) {
  Receive(item, worldPositionStays);
  SortReadyItems();
}

void StorageController::Receive(ItemReference& item, bool worldPositionStays) {
  PositionController& slots = GetPositionController();
  slots.itemSize = item.itemInfo->Size;
  items.push_back(item);
  OnAsSoonAsItemIsAddedToList.Raise();
  // Counted before the jump starts, because the jump's end takes it off again.
  ++pendingItemCount;
  slots.SetParent(item.Self(), worldPositionStays);
  SendToSlot(TotalItemCount() - 1);
}

Ref<ItemReference> StorageController::GetItem() {
  if (ItemIsNoReady()) return nullptr;
  // With 5 items of which 2 are pending, 3 are ready and index 2 is given up. The pending ones at
  // 3 and 4 then become 2 and 3, and jump to their new slots.
  const int index = ReadyItemCount() - 1;
  const Ref<ItemReference> item = items[index];
  items.erase(items.begin() + index);
  for (int later = index; later < TotalItemCount(); ++later) SendToSlot(later);

  OnGetItem.Raise();
  OnCanAdd.Raise();
  return item;
}

void StorageController::SendToSlot(int index) {
  StartAnimationAdd(index, *At(items, index), GetPositionController().GetPosition(index),
                    {this, &StorageController::EndAnimationAdd});
}

void StorageController::StartAnimationAdd(int index, ItemReference& item, Vec3 position, Callback<> onEnd) {
  const engine::Tween jump = item.JumpTo(position, std::move(onEnd));
  // The list grows as needed: index 3 makes it 4 long. The new jump takes over the slot's entry,
  // and the one that was there is killed.
  if (index >= Count(animationTweenDictionary)) animationTweenDictionary.resize(index + 1);
  std::exchange(animationTweenDictionary[index], jump).Kill();
}

void StorageController::EndAnimationAdd() {
  CountLanding();
  SortReadyItems();
  OnAddItem.Raise();
}

// GetItem sends items off again without raising the count, so more jumps may end than were
// counted. The floor of 0 keeps ReadyItemCount from exceeding the total.
void StorageController::CountLanding() { pendingItemCount = std::max(pendingItemCount - 1, 0); }

void StorageController::SortReadyItems() {
  const PositionController& slots = GetPositionController();
  // Places just the landed items and leaves the pending tail to its jumps.
  for (int i = ReadyItemCount() - 1; i >= 0; --i) items[i]->Self().SetLocalPosition(slots.GetPosition(i));
}

}  // namespace pelmora

/*
 * Stacks dropped items in slots and passes them on to the player's bag. Entering the zone starts
 * HandOver, which moves one item per TransferTime, the last added first, until the heap is empty
 * or the bag refuses the kind. Stepping out again does not end it.
 */
#include "game/simulation/storages/robbed_items_storage.h"

#include "framework/registry/service_locator.h"
#include "framework/timing/function_updater.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/player_bag.h"

namespace pelmora {

namespace tween = engine::tween;

namespace {

// Four hops of 0.3 seconds, one after another, bring an item to rest in 1.2 seconds.
constexpr float kBounceHeights[] = {3, 0.5f, 0.25f, 0.125f};
constexpr float kBounceSeconds = 0.3f;

}  // namespace

void RobbedItemsStorage::OnFirstRun() {
  _player = Locate<Player>();
  playerEnterController->OnChangeState.Add(this, &RobbedItemsStorage::OnChangeState);
  FunctionTimer::Create({this, [this] { _active = true; }}, activeTime);
}

void RobbedItemsStorage::AddItem(ItemReference& item) {
  _items.push_back(item);
  Object& object = item.Self();
  positionController->SetParent(object, true);
  object.SetLocalScale(kOne);
  object.SetActive(true);

  // The item is already in the list, so the first one gets slot 0.
  const Vec3 slot = positionController->GetPosition(Count(_items) - 1);
  engine::Tween bounce;
  for (const float height : kBounceHeights) {
    bounce = bounce.Then(tween::LocalJump(object, slot, height, 1, kBounceSeconds));
  }
}

Ref<ItemReference> RobbedItemsStorage::GetItem() {
  if (_items.empty()) return nullptr;
  const Ref<ItemReference> item = _items.back();
  _items.pop_back();
  return item;
}

void RobbedItemsStorage::OnChangeState(bool isPlayerInside) {
  if (isPlayerInside) Start(HandOver());
}

Routine RobbedItemsStorage::HandOver() {
  while (true) {
    co_await Seconds(StorageController::TransferTime);
    PlayerBag& bag = *_player->playerBag;
    // Asked after the wait, since the heap or the bag may have changed meanwhile. It also keeps
    // GetItem below from returning empty.
    if (_items.empty() || !bag.CanAddItem(storageInfo->itemInfo)) co_return;

    const Ref<ItemReference> item = GetItem();
    item->Self().SetLocalScale(kOne);
    // A bounce still running would go on pulling the item towards its slot in the heap.
    tween::KillAll(item->Self());
    bag.AddItem(*item, true);
    if (_items.empty()) OnStorageIsEmpty.Raise(*this);
  }
}

}  // namespace pelmora

/*
 * Passes coins from the storage to the player who stands at the pick-up point. Entering, or a coin
 * landing while the player is there, starts PickUp, which takes out one coin per transfer time and
 * sends it flying to the exit point. HandOver then gives it to the StorageManager.
 * _addingItemsCount covers the time between those two steps, and combo numbers the hand-overs
 * until a pick-up ends.
 */
#include "game/simulation/storages/item_storage.h"

#include "framework/registry/service_locator.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/digytal_item_storage_occupied_bitcoins_visual.h"
#include "game/simulation/storages/player_bag.h"
#include "game/simulation/storages/storage_manager.h"

namespace pelmora {

void ItemStorage::OnBound() { CheckPerSkin("storageExitPoints", storageExitPoints.size(), buildingSkinController); }

void ItemStorage::OnWake() {
  storageManager = Locate<StorageManager>();
  player = Locate<Player>();
  playerEnterControllerGetItem->OnChangeState.Add(this, &ItemStorage::OnChangeState);
  storage->OnAddItem.Add(this, &ItemStorage::CheckAddItemToPlayer);
}

// A building may restore its coins before this has woken.
void ItemStorage::AddNItems(int count) {
  const Ref<ItemsManager> itemsManager = Locate<ItemsManager>();
  for (int i = 0; i < count; ++i) storage->AddItem(itemsManager->GetItem(storage->GetItemsInfo()), true);
}

void ItemStorage::OnChangeState(bool isPlayerInside) {
  if (isPlayerInside) {
    CheckAddItemToPlayer();
  } else {
    EndPickUp();
  }
}

void ItemStorage::CheckAddItemToPlayer() {
  // A running routine finds new coins by itself, as its loop tests the storage again; a second one
  // would take coins out at twice the pace.
  if (playerEnterControllerGetItem->PlayerEnter && !pickUp.IsRunning()) pickUp = Start(PickUp());
}

bool ItemStorage::CanSendCoin() const {
  const PlayerBag& bag = *player->playerBag;
  // With a capacity of 10, 7 coins in the bag and 2 in flight, 9 is below 10 and one more may go;
  // after that, 7 and 3 make 10 and the loop ends.
  return playerEnterControllerGetItem->PlayerEnter && storage->ReadyItemCount() > 0 &&
         bag.CanAddItem(storage->GetItemsInfo()) && bag.TotalItemCount() + _addingItemsCount < bag.capacity;
}

Routine ItemStorage::PickUp() {
  while (CanSendCoin()) {
    co_await Seconds(StorageController::TransferTime);
    const Ref<ItemReference> coin = storage->GetItem();
    if (!coin) break;  // A worker or the thief was quicker.
    SendOut(coin);
  }
  combo = 0;
}

void ItemStorage::EndPickUp() {
  combo = 0;
  // Stops the routine alone and leaves the tweens of coins already sent out.
  pickUp.Stop();
}

void ItemStorage::SendOut(Ref<ItemReference> coin) {
  ++_addingItemsCount;
  // Ends any motion left on the coin, which would otherwise pull against the new flight.
  engine::tween::KillAll(coin->Self());
  coin->Self().SetPosition(storage->StorageCenter().Position());
  const Vec3 exitPoint = ForSkin(storageExitPoints, buildingSkinController)->Position();
  const Callback<> handOver{this, [this, coin] { HandOver(*coin); }};
  engine::tween::Move(coin->Self(), exitPoint, ItemReference::AnimationTime).OnEnd(handOver);
}

void ItemStorage::HandOver(ItemReference& coin) {
  --_addingItemsCount;
  storageManager->AddToPlayer(coin, ++combo);
  digytalItemStorageOccupiedBitcoinsVisual->UpdateOccupiedBitcoinsVisual();
}

}  // namespace pelmora

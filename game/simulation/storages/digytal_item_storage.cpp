/*
 * Takes coins in with a flight that ends out of sight, and switches them on again when they are
 * taken out. StartAnimationAdd chains a jump and a slide, after which Vanish hides the coin and
 * onEnd reports the landing. Coins in flight are listed in arrivingCoins. Adding and taking both
 * refresh the fill visual, which does not watch the storage itself.
 */
#include "game/simulation/storages/digytal_item_storage.h"

#include <algorithm>
#include <cmath>

#include "game/simulation/storages/digytal_item_storage_occupied_bitcoins_visual.h"

namespace pelmora {

namespace tween = engine::tween;

namespace {

constexpr float kJumpSeconds = 2 * ItemReference::AnimationTime;
constexpr float kSlideSeconds = 3 * ItemReference::AnimationTime;

}  // namespace

void DigytalItemStorage::OnBound() {
  LimitedStorage::OnBound();
  CheckPerSkin("storageCenters", storageCenters.size(), buildingSkinController);
}

Object& DigytalItemStorage::StorageCenter() const { return *ForSkin(storageCenters, buildingSkinController); }

void DigytalItemStorage::SetSkin() {
  PositionController& slots = GetPositionController();
  for (const auto& coin : items) {
    slots.itemSize = coin->itemInfo->Size;
    slots.SetParent(coin->Self(), true);
    coin->Self().SetPosition(StorageCenter().Position());
  }
}

void DigytalItemStorage::AddItem(ItemReference& item, bool) {
  Receive(item, false);
  OnCheck();
  SetUI();
  digytalItemStorageOccupiedBitcoinsVisual->UpdateOccupiedBitcoinsVisual();
}

Ref<ItemReference> DigytalItemStorage::GetItem() {
  const Ref<ItemReference> coin = LimitedStorage::GetItem();
  // Vanish switched the coin off when it landed. An empty result is passed on as it is.
  if (coin) coin->Self().SetActive(true);
  digytalItemStorageOccupiedBitcoinsVisual->UpdateOccupiedBitcoinsVisual();
  return coin;
}

void DigytalItemStorage::StartAnimationAdd(int, ItemReference& item, Vec3, Callback<> onEnd) {
  // All slots are one place, so a coin that moves up a slot simply flies on. A second flight would count as a second
  // landing, and switch the coin off after it has been taken.
  const Ref<ItemReference> coin = item;
  if (std::ranges::find(arrivingCoins, coin) != arrivingCoins.end()) return;
  arrivingCoins.push_back(coin);

  const Vec3 mouth = GetPositionController().ParentItem().Position();
  const Vec3 centre = StorageCenter().Position();
  Object& object = item.Self();
  // The jump is as high as the gap between coin and mouth: from a y of 0.5 to one of 2, it is 1.5.
  // The slide stays at the mouth's height and changes only x and z.
  tween::Jump(object, mouth, std::abs(mouth.y - object.Position().y), 1, kJumpSeconds)
      .Then(tween::Move(object, {centre.x, mouth.y, centre.z}, kSlideSeconds))
      .OnEnd({this, [this, coin, onEnd] {
                Vanish(coin);
                onEnd();
              }});
}

void DigytalItemStorage::Vanish(Ref<ItemReference> coin) {
  // A coin left in the list would count as still flying if it were added again, and
  // StartAnimationAdd would return without calling onEnd.
  std::erase(arrivingCoins, coin);
  coin->Self().SetActive(false);
  tween::CompleteAll(coin->Self());
}

void DigytalItemStorage::EndAnimationAdd() {
  // Counted first, so that listeners to OnAddItem, such as ItemStorage, find the landing already
  // recorded.
  CountLanding();
  OnAddItem.Raise();
}

}  // namespace pelmora

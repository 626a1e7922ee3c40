/*
 * Covers a coin storage that shows its fill as one of several heaps and hands coins to a waiting
 * player. Coins are added through the pick-up, while counts and removals go through the storage it
 * owns.
 */
#include "game/simulation/storages/item_storage.h"
#include "tests/game/simulation/yard.h"

namespace pelmora {
namespace {

class CoinStorage : public Yard {
 protected:
  /// -1 when none is shown.
  int ShownLevel() {
    const Object& heaps = *pickUp.Self().Find("Heaps");
    for (int i = 0; i < heaps.ChildCount(); ++i) {
      if (heaps.Child(i).IsActive()) return i;
    }
    return -1;
  }

  ItemStorage& pickUp = Build("{use: gym/coin_storage, with: {capacity: 40}}").Get<ItemStorage>();
  DigytalItemStorage& coins = *pickUp.storage;
};

TEST_F(CoinStorage, ShowsOneLevelForItsFill) {
  // With a capacity of 40 each heap stands for ten coins, so 9 shows heap 0 and 10 shows heap 1,
  // while a full 40 stays at heap 3.
  for (const auto& [count, level] : {std::pair{0, -1}, {1, 0}, {9, 0}, {10, 1}, {29, 2}, {30, 3}, {40, 3}}) {
    pickUp.AddNItems(count - coins.TotalItemCount());
    EXPECT_EQ(ShownLevel(), level) << count;
  }
  RunSeconds(0.4);
  EXPECT_EQ(coins.ReadyItemCount(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(coins.ReadyItemCount(), 40);

  coins.SetCapacity(3);
  EXPECT_TRUE(coins.GetItem()->Self().IsActive());
  EXPECT_EQ(ShownLevel(), 0) << "a capacity below the number of levels";
}

TEST_F(CoinStorage, AWaitingPlayerGetsEachNewCoinVisiblyAndNoMoreThanFit) {
  Bag().capacity = 12;
  StepOnPad();
  for (int made = 0; made < 15; ++made) {
    pickUp.AddNItems(1);
    RunFrames(7);
  }
  RunSeconds(3);
  EXPECT_EQ(Bag().ReadyItemCount(), 12);
  EXPECT_EQ(coins.ReadyItemCount(), 3);
  for (const Object* coin : Bag().GetPositionController().ParentItem().Children()) {
    EXPECT_TRUE(coin->IsActive());
    EXPECT_LT(glm::length(engine::Flat(coin->LocalPosition())), 0.1f);
  }
}

TEST_F(CoinStorage, ACoinThatSomeoneElseTookCostsTheBagNoRoom) {
  Bag().capacity = 2;
  Fill(coins, "coin", 1);
  StepOnPad();
  // The only coin goes while the player waits for it. Room still reserved for it would leave the
  // bag with 1 coin instead of 2.
  coins.GetItem()->DestroyAnimation();
  RunSeconds(1);

  pickUp.AddNItems(3);
  RunSeconds(2);
  EXPECT_EQ(Bag().TotalItemCount(), 2);
}

}  // namespace
}  // namespace pelmora

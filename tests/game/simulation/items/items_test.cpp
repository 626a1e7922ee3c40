/*
 * Checks single items and how groups of them are arranged. Items are pooled by kind, so a used one
 * is handed out again, and their jumps and vanishing report back through callbacks whose number
 * and order matter here. The grid and the carried stack give each index its place, the first by
 * fixed steps and the second by movement.
 */
#include "game/simulation/items/automatic_position.h"
#include "tests/game/simulation/yard.h"

namespace pelmora {
namespace {

using Items = Yard;

TEST_F(Items, AUsedUpItemIsHandedOutAgainAtFullSizeUnlessItWasDestroyed) {
  const Ref<ItemReference> bottle = NewItem("bottle");
  int ends = 0;
  bottle->DestroyAnimation({bottle.Get(), [&] { ++ends; }});
  RunSeconds(0.5);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(bottle->Self().IsActive());

  // Another kind must not receive the pooled bottle, while the next request for a bottle must.
  EXPECT_NE(&NewItem("coin"), bottle.Get());
  EXPECT_EQ(&NewItem("bottle"), bottle.Get());
  // Gives anything still changing the scale two frames in which to show.
  RunFrames(2);
  EXPECT_TRUE(bottle->Self().IsActive());
  EXPECT_EQ(bottle->Self().LocalScale(), kOne);

  bottle->DestroyAnimation();
  RunSeconds(0.5);
  // Still 1: the callback of the first use must not run again on a reused item.
  EXPECT_EQ(ends, 1);
  // Destroyed while it lies in the pool, so the next request has to pass over it.
  bottle->Self().Destroy();
  RunFrames(1);
  EXPECT_TRUE(NewItem("bottle").Self().IsActive());
}

TEST_F(Items, EveryJumpEndsExactlyOnce) {
  ItemReference& item = NewItem("bottle");
  std::string ends;
  item.JumpTo({1, 0, 0}, {&item, [&] { ends += "a"; }});
  // Starting the second jump puts the item at the end of the first and runs its callback.
  const engine::Tween second = item.JumpTo({5, 0, 0}, {&item, [&] { ends += "b"; }});
  EXPECT_EQ(item.Self().LocalPosition(), kRight) << "the first jump is completed";
  EXPECT_TRUE(item.IsJumping);

  RunFrames(2);
  // A killed jump still reports its end, but leaves the item where it is, short of x = 5.
  second.Kill();
  RunSeconds(0.5);
  EXPECT_EQ(ends, "ab");
  EXPECT_FALSE(item.IsJumping);
  EXPECT_LT(item.Self().LocalPosition().x, 5);
}

TEST_F(Items, AGridFillsAlongXThenZThenUpward) {
  auto& grid = Build("AutomaticPosition: {ParentItems: [.], xMax: 3, zMax: 2, xDistance: 1, itemSize: 0.25}")
                   .Get<AutomaticPosition>();
  EXPECT_EQ(grid.GetPosition(0), Vec3(-1, 0, -0.25f));
  EXPECT_EQ(grid.GetPosition(2), Vec3(1, 0, -0.25f));
  // Index 4 is column 4 % 3 = 1 in the second row along z. Index 6 is the first of the next layer,
  // as 3 x 2 = 6 fill one, and lies one itemSize higher.
  EXPECT_EQ(grid.GetPosition(4), Vec3(0, 0, 0.25f));
  EXPECT_EQ(grid.GetPosition(6), Vec3(-1, 0.25f, -0.25f));
  EXPECT_THROW(Build("AutomaticPosition: {ParentItems: [.], xMax: 0}"), engine::DataError);
}

TEST_F(Items, TheCarriedStackTrailsWhileWalkingAndSwingsForwardAtAStop) {
  Fill(Bag(), "bottle", 5);
  const Object& stack = Bag().GetPositionController().ParentItem();
  const auto lean = [&](int index) { return stack.Child(index).LocalPosition().z; };

  finger.HoldStick({0, 1});
  RunSeconds(1);
  EXPECT_EQ(lean(0), 0);
  EXPECT_LT(lean(4), -0.05f);
  // The lean grows with the square of the index: (4 / 2)^2 = 4. A straight slant would give 2.
  EXPECT_NEAR(lean(4), 4 * lean(2), 1e-3);

  finger.HoldStick({0, 0});
  // The swing is brief, so its peak is looked for over ten frames rather than at one moment.
  float farthest = 0;
  for (int frame = 0; frame < 10; ++frame) {
    RunFrames(1);
    farthest = std::max(farthest, lean(4));
  }
  EXPECT_GT(farthest, 0.08f);

  RunSeconds(1);
  const Vec3 before = stack.Child(4).LocalPosition();
  EXPECT_NEAR(before.z, 0, 0.05f);
  RunSeconds(0.5);
  EXPECT_NE(stack.Child(4).LocalPosition(), before) << "it sways while standing";
}

}  // namespace
}  // namespace pelmora

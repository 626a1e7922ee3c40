/*
 * Moves a box by tweens, frame by frame, and checks where it stands and which callbacks fired.
 * Watched hangs three recorders on a tween, so `heard` spells completion as c, a kill as k and the
 * end as e, in the order they came. Six frames make up 0.1 s, which lets a test stop just before
 * or on the arrival.
 */
#include "engine/motion/tween.h"

#include <gmock/gmock.h>

#include "tests/support/stage.h"

namespace engine {
namespace {

struct Tweening : testing::Test, test::Stage {
  Object& box = world.Root().AddChild("Box");
  std::string heard;

  // The callback is bound to the root, not to the box, so silence after the box is destroyed comes
  // from the tween and not from a lost listener.
  Callback<> Hear(char letter) {
    return {&world.Root(), [this, letter] { heard += letter; }};
  }
  Tween Watched(Tween tween) { return tween.OnComplete(Hear('c')).OnKill(Hear('k')).OnEnd(Hear('e')); }
};

TEST_F(Tweening, EasesOutAndArrivesOnTheFrame) {
  Watched(tween::Move(box, {8, 0, 0}, 0.1f));
  // Half the time is gone and easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way, 6 of 8.
  RunFrames(3);
  EXPECT_NEAR(box.Position().x, 6, 1e-4);
  RunFrames(2);
  EXPECT_EQ(heard, "");
  RunFrames(1);
  EXPECT_EQ(box.Position().x, 8);
  EXPECT_EQ(heard, "ce");
}

TEST_F(Tweening, TellsCompletionFromKill) {
  const Tween killed = Watched(tween::LocalJump(box, {2, 0, 0}, 3, 1, 1).SetEase(Ease::Linear));
  // Halfway through one linear jump x is 1 and the height is at its peak of 3. Complete after Kill
  // must neither move the box nor add a c.
  RunSeconds(0.5);
  killed.Kill();
  killed.Complete();
  RunSeconds(1);
  EXPECT_NEAR(glm::distance(box.Position(), Vec3(1, 3, 0)), 0, 1e-4);
  EXPECT_EQ(heard, "ke");

  Watched(tween::Scale(box, kOne * 2.0f, 1));
  tween::CompleteAll(box);
  EXPECT_EQ(box.LocalScale().y, 2);
  EXPECT_EQ(heard, "kece");
}

TEST_F(Tweening, MayBeKilledFromItsOwnCallbacks) {
  Tween tween = tween::Run({&box, [&] { tween.Kill(); }}, 1).OnEnd(Hear('e'));
  RunFrames(2);
  tween = tween::Move(box, kUp, 0.1f).OnEnd(Hear('e')).OnComplete({&box, [&] {
                                                                     tween.Kill();
                                                                     tween::KillAll(box);
                                                                     // Starts many tweens while the finished one is still
                                                                     // in its callback. The last of them decides where
                                                                     // the box ends.
                                                                     for (int i = 0; i < 100; ++i)
                                                                       tween = tween::Move(box, kRight, 0.1f);
                                                                   }});
  RunSeconds(1);
  EXPECT_EQ(heard, "ee");
  EXPECT_EQ(box.Position(), kRight);
}

TEST_F(Tweening, DiesSilentlyWithItsTargetAndSoDoesItsSuccessor) {
  Object& other = world.Root().AddChild("Other");
  const Tween first = Watched(tween::Move(box, kUp, 1));
  const Tween second = first.Then(Watched(tween::Move(other, kUp, 1)));
  box.Destroy();
  RunSeconds(3);
  first.Complete();
  EXPECT_FALSE(second.IsRunning());
  EXPECT_EQ(heard, "");
}

TEST_F(Tweening, AChainStartsEachLinkWhereTheLastEndedAndWaitsForGameTime) {
  tween::Move(box, {4, 0, 0}, 1).SetDelay(1).Then(tween::Move(box, {4, 4, 0}, 1).SetEase(Ease::Linear));
  tween::Scale(box, kZero, 1).InRealTime();
  world.clock.SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(box.LocalScale(), kZero);
  world.clock.SetScale(1);
  // One second of delay, one for the first move and half of the second put the box at y = 2.
  RunSeconds(2.5);
  EXPECT_NEAR(glm::distance(box.Position(), Vec3(4, 2, 0)), 0, 0.1);
}

}  // namespace
}  // namespace engine

/*
 * Runs clip players, an animator graph and a spline follower for exact spans of game time and
 * compares the poses, field values and events with figures worked out by hand. A Lamp component
 * stands for whatever is animated: its `glow` is driven by tracks, and its `heard` string logs the
 * events in order.
 */
#include <gmock/gmock.h>

#include "engine/motion/animator.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/spline.h"
#include "engine/motion/types.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

struct Lamp : Component {
  float glow = 0;
  std::string heard;

  void Hear(const std::string& word) { heard += word; }
  void SwitchOff() { Self().SetActive(false); }

  BIND_FIELDS(glow)
  BIND_METHODS(Hear, SwitchOff)
};

// Sets the parameter that the walk state reads as its offset, so the test can tell that this runs
// before the clip's start is fixed.
struct HalfWay : StateBehaviour {
  void OnStateEnter(Animator& animator) override { animator.SetFloat("phase", 0.5f); }
};

struct Animation : testing::Test, test::Stage {
  Animation() {
    AddMotionTypes(types);
    types.Add<Lamp, HalfWay>();
  }
};

TEST_F(Animation, ALoopMovesChildrenAndFieldsAndCallsOnceARound) {
  // The event without a time falls at the end of the clip. The last keys of `glow` and `move` lie
  // at 0.5, and the loop leads them back to their first.
  Load(R"(
- name: Mill
  Lamp:
  ClipPlayer:
    autoplay: true
    clip:
      length: 1
      loop: true
      tracks:
        - {path: Wheel, turn: {0: 0, 1: 360}, move: [[0, 0, 0], [0, 2, 0]]}
        - {Lamp.glow: {0: 0, 0.5: 10}}
      events: [{time: 0, call: Lamp.Hear(a)}, {time: 0.5, call: Lamp.Hear(b)}, {call: Lamp.Hear(c)}]
  children: [{name: Wheel, at: [5, 0, 0]}]
)");
  // One round and three quarters: the wheel is turned by 270 degrees, while glow is halfway back
  // from 10 to 0 and the height halfway back from 2 to 0.
  RunSeconds(1.75);
  EXPECT_EQ(Find<Lamp>("Mill").heard, "abcab");
  EXPECT_NEAR(Find<Lamp>("Mill").glow, 5, 1e-2);
  EXPECT_NEAR(Find("Mill/Wheel").Forward().x, -1, 1e-3);
  EXPECT_NEAR(glm::distance(Find("Mill/Wheel").Position(), Vec3(5, 1, 0)), 0, 1e-2);

  Find<ClipPlayer>("Mill").Stop();
  // Sampling poses the object at the given time without calling events, and the stopped player
  // then leaves the pose alone.
  Find<ClipPlayer>("Mill").Sample(0.5f);
  RunSeconds(1);
  EXPECT_NEAR(Find<Lamp>("Mill").glow, 10, 1e-2);
  EXPECT_EQ(Find<Lamp>("Mill").heard, "abcab");
}

TEST_F(Animation, AnEventMaySwitchItsPlayerOffAndThePlayerPlaysAgainLater) {
  Load(R"(
- name: Item
  Lamp:
  ClipPlayer: {clip: {length: 0.2, events: [{call: Lamp.Hear(a)}, {call: Lamp.SwitchOff}, {call: Lamp.Hear(b)}]}}
)");
  // The second round shows that switching off in the middle of the events leaves the player fit to
  // play again.
  for (const char* heard : {"a", "aa"}) {
    Find("Item").SetActive(true);
    Find<ClipPlayer>("Item").Play();
    // The clip lasts 0.2 seconds, which is 12 frames, so all its events wait for the last one. The
    // b after SwitchOff is never heard.
    RunFrames(11);
    EXPECT_TRUE(Find("Item").IsActive());
    RunFrames(1);
    EXPECT_EQ(Find<Lamp>("Item").heard, heard);
  }
}

TEST_F(Animation, AnAnimatorFollowsParametersAndTriggersAndFadesBackToRest) {
  Load(R"(
- name: Figure
  Lamp: {glow: 2}
  HalfWay:
  Animator:
    graph:
      fade: 0.2
      parameters: {run: 0, phase: 0, wave: trigger}
      any: [{state: wave, when: {wave: true}, fade: 0}]
      states:
        idle: {to: [{state: walk, when: {run: above 0.1}}]}
        walk: {clip: {loop: true, tracks: [{Lamp.glow: [6]}]}, offsetBy: phase, behaviours: [HalfWay]}
        wave: {clip: {length: 0.5, events: [{call: Lamp.Hear(w)}]}, to: [{state: idle, atEnd: true}]}
)");
  Animator& animator = Find<Animator>("Figure");
  const Lamp& lamp = Find<Lamp>("Figure");
  animator.SetFloat("run", 1);
  RunSeconds(0.1);
  // Half of the 0.2 second fade is over, so glow is midway between its rest value 2 and the clip's
  // 6. The time is the offset 0.5 plus 0.1.
  EXPECT_NEAR(lamp.glow, 4, 1e-3);
  EXPECT_NEAR(animator.NormalizedTime(), 0.6, 1e-3);

  animator.SetFloat("run", 0);
  animator.SetTrigger("wave");
  // Long enough for wave to end by itself and fade to idle. A single w shows that the trigger was
  // used up when it was taken.
  RunSeconds(2);
  EXPECT_EQ(lamp.glow, 2);
  EXPECT_EQ(lamp.heard, "w");
  EXPECT_EQ(animator.StateName(), "idle");
  EXPECT_THROW(animator.Play("fly"), InvalidOperation);
}

TEST_F(Animation, ATrackOnNothingStopsTheLoad) {
  EXPECT_THAT([&] { Load("- ClipPlayer: {clip: {tracks: [{path: Arm, turn: [0]}]}}"); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("moves 'Arm', which is not there")));
}

TEST_F(Animation, AFollowerCoversEqualDistancesInEqualTimes) {
  // The repeated point makes a stretch of length zero, which the follower has to pass without a
  // stop or a division by zero.
  Load(R"(
- {name: Wire, at: [10, 0, 0], Spline: {points: [[0, 0, 0], [1, 0, 0], [1, 0, 0], [1, 0, 3]]}}
- {name: Spark, SplineFollower: {spline: Wire, duration: 2, autoplay: true}}
)");
  RunSeconds(1);
  // The wire is 1 + 0 + 3 = 4 long. Half the duration covers 2 of it: 1 along x, then 1 along z,
  // counted from the wire's own place at x = 10.
  EXPECT_NEAR(glm::distance(Find("Spark").Position(), Vec3(11, 0, 1)), 0, 1e-3);
  RunSeconds(1);
  EXPECT_EQ(Find("Spark").Position(), Vec3(11, 0, 3));
  EXPECT_FALSE(Find<SplineFollower>("Spark").IsPlaying());
}

}  // namespace
}  // namespace engine

/*
 * Checks delayed, conditional and repeated calls, and the counter that ticks once a second.
 * Handlers note a word or value with the frame on which they ran, as "a@61", so the expectations
 * state exact timing at 60 frames a second. The functions wait in one list that is gone through in
 * order each frame, and a function that finishes or throws ends that pass, which delays those
 * behind it.
 */
#include "framework/timing/function_periodic.h"
#include "framework/timing/time_counter_system.h"
#include "framework/timing/time_scale_manager.h"
#include "tests/framework/framework_stage.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Timing : test::FrameworkStage {
  Timing() {
    // Added before the tests' own handlers, so for one event the note comes before whatever a
    // test's handler does.
    counter.OnTimeChange.Add(this, [this](int64_t value) { heard.push_back(fmt::format("{}@{}", value, Frame())); });
    counter.OnTimeFinished.Add(Stamp("finished"));
  }

  int64_t Frame() const { return world.clock.Frame(); }

  /// A callback that notes the frame on which it ran.
  Callback<> Stamp(std::string word) {
    return {this, [this, word] { heard.push_back(fmt::format("{}@{}", word, Frame())); }};
  }

  TimeCounterSystem counter;
};

TEST_F(Timing, OneFunctionFinishesAFrameAndThoseBehindItLoseThatFrame) {
  FunctionTimer::Create(Stamp("now"), 0);
  FunctionTimer::Create(Stamp("a"), 1);
  FunctionTimer::Create(Stamp("b"), 1);
  FunctionCondition::Create(Stamp("ready"), [this] { return Frame() >= 30; });
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(2);
  // "now" finishes on frame 1 and costs "a" and "b" that frame, so "a" needs 60 more and comes at
  // 61. That costs "b" one more: 62. "ready" stands behind both and costs them nothing.
  EXPECT_THAT(heard, ElementsAre("now@1", "ready@30", "a@61", "b@62"));
}

TEST_F(Timing, AnActionThatThrowsIsDoneWithAllTheSame) {
  const test::ExpectedErrors log;
  FunctionTimer::Create({this, [] { throw std::runtime_error("broken"); }}, 0.1f);
  FunctionCondition::Create({this, [] { throw std::runtime_error("broken too"); }}, [] { return true; });
  RunSeconds(1);
  // One error each: an action that stayed in the list after throwing would be logged again on
  // later frames.
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(Timing, StoppedGameTimeHoldsTimersButNotCounters) {
  auto& scale = world.Root().AddChild("Scale").Add<TimeScaleManager>();
  scale.OnChangeTimeScale.Add(Stamp("scale"));
  std::function<float()> remaining;
  // Create fills `remaining` with a function that tells the time left.
  FunctionTimer::Create(Stamp("timer"), 0.5f, remaining);
  scale.FalseTimeScale();
  counter.Timer(2);
  RunSeconds(3);
  EXPECT_EQ(remaining(), 0.5f);
  scale.TrueTimeScale();
  RunSeconds(1);
  // The counter ticks at 0, 60 and 120 although game time is stopped. The timer still has its
  // whole 0.5 s when time starts again on frame 180, and 30 frames later is 210.
  EXPECT_THAT(heard, ElementsAre("scale@0", "2@0", "1@60", "0@120", "finished@120", "scale@180", "timer@210"));
}

TEST_F(Timing, WhatWaitsIsDroppedWhenCancelledAndWithItsOwnerOrScene) {
  Load("- name: First");
  Event<> cancel;
  FunctionTimer::Create(Say("cancelled"), 0.1f, cancel);
  cancel.Raise();
  // The condition is already true, but nothing is called before the first pass, so Clear() comes
  // in time.
  FunctionCondition::Create(Say("cleared"), [] { return true; }).Clear();
  {
    const TimeCounterSystem owner;
    // The owner dies at the end of this block, before any frame, and takes its function with it.
    FunctionUpdater::Create(&owner, [this] { return heard.emplace_back("orphan"), true; });
  }
  // Due after 2 s, but the next scene is loaded after 1 s.
  FunctionTimer::Create(Say("old scene"), 2);
  RunSeconds(1);
  Load("- name: Next");
  FunctionTimer::Create(Say("new scene"), 2);
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre("new scene"));
  EXPECT_THROW(FunctionUpdater::Create(this, nullptr), std::invalid_argument);
  EXPECT_THROW(FunctionCondition::Create(Say("never"), nullptr), std::invalid_argument);
}

TEST_F(Timing, AFunctionThatThrowsEndsThePassAndRunsAgain) {
  const test::ExpectedErrors log;
  FunctionUpdater::Create(this, [this] { return Frame() < 3 ? throw std::runtime_error("not yet") : true; });
  FunctionTimer::Create(Stamp("behind"), 0);
  RunFrames(10);
  EXPECT_EQ(log.errors.size(), 2u);
  // Frames 1 and 2 throw and end the pass, frame 3 finishes the function and ends it too, so
  // "behind" first gets its turn on frame 4.
  EXPECT_THAT(heard, ElementsAre("behind@4"));
}

TEST_F(Timing, ARepetitionKeepsItsRateAndCanEndItself) {
  Ref<FunctionPeriodic::OperationPeriod> period;
  // Captures `period` by reference, since it is assigned only after this lambda is made. The third
  // step removes its own repetition while running in it.
  const auto step = [&] {
    Stamp("step")();
    if (heard.size() == 3) FunctionPeriodic::Remove(period);
  };
  period = FunctionPeriodic::Create({this, step}, 2, 1);
  FunctionPeriodic::Create(Say("cleared"), 2, 1)->Clear();
  RunSeconds(8);
  // The first step comes after 2 s and the others 1 s apart; without the removal there would be
  // more in the 8 s.
  EXPECT_THAT(heard, ElementsAre("step@120", "step@180", "step@240"));
}

TEST_F(Timing, ACounterStartedAgainNeverTicksTwiceASecond) {
  counter.Timer(9);
  RunFrames(20);
  counter.Stop();
  counter.Stopwatch(5);
  RunFrames(70);
  counter.Timer(0);
  RunSeconds(3);
  // Each start drops the pending tick of the one before: the stopwatch's next, due on frame 140,
  // never comes. Timer(0) starts at 1, so it still takes a second and finishes at 150.
  EXPECT_THAT(heard, ElementsAre("9@0", "5@20", "6@80", "1@90", "0@150", "finished@150"));
  EXPECT_FALSE(counter.IsActive());
}

TEST_F(Timing, ACountersHandlersMayRestartItAndStoppingIsSilent) {
  counter.OnTimeFinished.Add(this, [this] { counter.Timer(2); });
  counter.Timer(1);
  RunSeconds(2.5);
  counter.Stop();
  RunSeconds(3);
  // The restart from the finished handler tells its first value on the same frame, 60. Stop() on
  // frame 150 precedes the tick due at 180 and raises nothing.
  EXPECT_THAT(heard, ElementsAre("1@0", "0@60", "finished@60", "2@60", "1@120"));
}

}  // namespace
}  // namespace pelmora

/*
 * Follows one kind of event, the miner's breakdown, through its rounds under different settings
 * for showing its location. A test buys the steps it needs, switches an event on, and waits past
 * the first round at 30 s; later rounds come 60 s after the last one ended. Camera flights,
 * arrows, the action queue and the marks in the save tell how the round was shown. Another action
 * is often put in the queue to see whether the event waits for it.
 */
#include "game/events/in_game_event.h"

#include "tests/game/events/event_gym.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Holds the action queue for as long as it lives, as a dialog would.
struct OtherAction : Tracked {
  explicit OtherAction(GameActionsManager& actions, bool active = true) {
    // The callback is set before the action is added, because a free queue starts it within
    // AddGameAction.
    reference.OnStartAction = {this, [this] { running = true; }};
    actions.AddGameAction(reference, active);
  }
  void End() {
    running = false;
    reference.End();
  }

  GameActionReference reference;
  bool running = false;
};

TEST_F(EventGym, AnEventWithoutLocationComesAtItsTimeAndAgainAfterEachEnd) {
  // Added inactive and first, so it gets id 0. An event that released its own unused reference by
  // that id would wake this action, which the check on active below would catch.
  const OtherAction held(Actions(), false);
  ASSERT_EQ(held.reference.id, 0) << "the id that an event never queued has too";
  BuyAndSettle(2);
  const InGameEvent& event = StartEvent("Miner Never");
  const OtherAction dialog(Actions());  // It does not wait for the queue.
  Wait(29.8);
  EXPECT_FALSE(IsBroken("Miner"));
  Wait(0.4);
  EXPECT_TRUE(IsBroken("Miner"));
  EXPECT_TRUE(event.OccurrenceIsActive);
  EXPECT_EQ(event.VictimTransform().Get(), &InCity("Miner"));
  EXPECT_EQ(ShownArrows(), 1);
  EXPECT_EQ(flights, 0);
  EXPECT_FALSE(IsFrozen());
  EXPECT_FALSE(held.reference.active) << "another's action is not let go";

  Repair("Miner");
  EXPECT_FALSE(event.OccurrenceIsActive);
  EXPECT_EQ(ShownArrows(), 0);
  EXPECT_FALSE(event.VictimTransform()) << "the arrow's victim is forgotten with it";
  // The repair takes 3 s of the 3.2 s stood in the zone, so about 0.2 s of the minute has gone
  // already: 59.7 s is too early and 60.3 s is late enough.
  Wait(59.5);
  EXPECT_FALSE(IsBroken("Miner"));
  Wait(0.6);
  EXPECT_TRUE(IsBroken("Miner"));
  EXPECT_EQ(flights, 0);
  EXPECT_THAT(Marks(), IsEmpty());
}

TEST_F(EventGym, AnImportantEventShownOnceTakesItsTurnAndThenFliesNoMore) {
  BuyAndSettle(2);
  const InGameEvent& event = StartEvent("Miner Once");
  OtherAction dialog(Actions());
  Wait(30.2);
  EXPECT_TRUE(IsBroken("Miner")) << "the victim is chosen at once";
  EXPECT_EQ(flights, 0) << "it waits for the dialog";
  EXPECT_FALSE(IsFrozen());

  dialog.End();
  Wait(0.1);
  EXPECT_EQ(flights, 1);
  EXPECT_TRUE(IsFrozen());
  EXPECT_TRUE(Actions().IsActive());
  Wait(1);
  OtherAction next(Actions());
  EXPECT_FALSE(next.running) << "it holds the queue during its flight";
  ASSERT_TRUE(WaitForFreePlayer());
  EXPECT_TRUE(next.running) << "it has given the queue back";
  EXPECT_THAT(Marks(), ElementsAre(Pair("0OccurrenceLocShowed", 0)));
  // Frees the queue, so that the check at the end sees whether the event's second turn is still
  // open, and not this action.
  next.End();

  Repair("Miner");
  Wait(60.2);
  EXPECT_TRUE(IsBroken("Miner"));
  EXPECT_TRUE(event.OccurrenceIsActive);
  EXPECT_EQ(flights, 1);
  EXPECT_FALSE(IsFrozen());
  EXPECT_FALSE(Actions().IsActive()) << "its turn in the queue ended at once";
  EXPECT_EQ(ShownArrows(), 1);
}

TEST_F(EventGym, AnEventShownEveryTimeFliesAtEachRoundWithoutQueuing) {
  BuyAndSettle(2);
  StartEvent("Miner Every Time");
  const OtherAction dialog(Actions());
  for (const int round : {1, 2}) {
    SCOPED_TRACE(round);
    // The first round is timed from the start of the event, the second from the repair.
    Wait(round == 1 ? 30.2 : 60.2);
    EXPECT_TRUE(IsBroken("Miner"));
    Wait(0.1);
    EXPECT_EQ(flights, round);
    ASSERT_TRUE(WaitForFreePlayer());
    Repair("Miner");
  }
  EXPECT_TRUE(dialog.running);
}

TEST_F(EventGym, ANewSceneGivesTheEventsNewMarksSoTheyAreShownAgain) {
  BuyAndSettle(2);
  StartEvent("Miner Once");
  Wait(30.3);
  ASSERT_TRUE(WaitForFreePlayer());
  EXPECT_EQ(flights, 1);
  Repair("Miner");

  Reload();
  Wait(10);
  // Drops any tours that came with loading the scene. The steps bought before are in the save, so
  // the miner is there without buying again.
  flights = 0;
  StartEvent("Miner Once");
  Wait(30.3);
  EXPECT_EQ(flights, 1);
  ASSERT_TRUE(WaitForFreePlayer());
  EXPECT_THAT(Marks(), ElementsAre(Pair("0OccurrenceLocShowed", 0), Pair("1OccurrenceLocShowed", 0)));
}

TEST_F(EventGym, WithoutAnArrowTheVictimStaysAfterTheRound) {
  BuyAndSettle(2);
  const InGameEvent& event = StartEvent("Miner No Arrow");
  Wait(30.2);
  EXPECT_TRUE(IsBroken("Miner"));
  EXPECT_EQ(ShownArrows(), 0);
  Repair("Miner");
  EXPECT_FALSE(event.OccurrenceIsActive);
  // With no arrow to take it away, the victim outlives the round. A set victim therefore does not
  // mean that an occurrence is active.
  EXPECT_EQ(event.VictimTransform().Get(), &InCity("Miner"));
}

TEST_F(EventGym, AMinerBreakdownThatFindsNoMinerTriesAgainLater) {
  BuyAndSettle(1);
  test::ExpectedErrors log;
  const InGameEvent& event = StartEvent("Miner Once");
  const auto warnings = [&] {
    int count = 0;
    // Stepping one character past each match keeps the search from finding the same warning again.
    for (size_t at = 0; (at = log.wholeLog.find("Couldn't find any active miner", at)) != std::string::npos; ++at) {
      ++count;
    }
    return count;
  };
  Wait(30.2);
  EXPECT_EQ(warnings(), 1);
  EXPECT_FALSE(event.OccurrenceIsActive);
  OtherAction dialog(Actions());
  EXPECT_TRUE(dialog.running) << "nothing of it is left in the queue";
  dialog.End();
  // A round that finds nobody ends at once, so the tries come at 30, 90 and 150 s. The step bought
  // after the second try brings the miner that the third one finds.
  Wait(60);
  EXPECT_EQ(warnings(), 2);

  BuyAndSettle(1);
  EXPECT_FALSE(IsBroken("Miner"));
  OtherAction later(Actions());
  Wait(50);
  EXPECT_TRUE(IsBroken("Miner"));
  EXPECT_EQ(flights, 0) << "its flight takes its turn in the queue";
  later.End();
  Wait(0.1);
  EXPECT_EQ(flights, 1) << "its location has not been shown yet";
}

TEST_F(EventGym, AKindThatReportsAVictimNeedsAWarning) {
  BuyAndSettle(2);
  test::ExpectedErrors log;
  StartEvent("Miner Silent");
  Wait(30.2);
  // This has to stop the test on failure, as the next line reads the first error.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(log.errors[0], testing::HasSubstr("The event doesn't have warning"));
}

}  // namespace
}  // namespace pelmora

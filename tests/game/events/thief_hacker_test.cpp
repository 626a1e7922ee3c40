#include "game/events/thief_hacker/thief_hacker.h"
#include "engine/ui/label.h"
#include "framework/shell/camera_manager.h"
#include "game/events/thief_hacker/thief_hacker_game_event.h"
#include "game/events/trade_room/end_trade_event_dialog.h"
#include "game/events/trade_room/trade_event_manager.h"
#include "game/events/trade_room/trade_event_room.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/tutorial/tutorial_dialog.h"
#include "game/simulation/storages/limited_storage.h"
#include "tests/game/events/event_gym.h"
#include "tests/game/simulation/yard.h"

namespace pelmora {
namespace {

using thief_hacker::ThiefHackerGameEvent;

constexpr Vec3 kInTheHall{5.7f, 0, 16.7f};  ///< Beside the thief's spot, from the root of its template.

/// The first city's thief in the yard, with two trays of its own to drain, a first look at 1.5 s, no camera flight
/// unless asked for, a threshold of 3 coins and a countdown of 5 s.
class ThiefChase : public Yard {
 protected:
  explicit ThiefChase(const std::string& cameraFlight = "Never") {
    // A newcomer's first walk ends the lesson that holds the queue of full-screen actions.
    if (Object* lesson = world.Root().Find("Lessons/Walk Lesson"); lesson && lesson->IsActiveInScene()) {
      lesson->Get<TutorialDialog>().OnClickCloseDialog();
    }
    thiefEvent = Build(R"(
use: cities/neighbourhood/thief
with: {miners: [{name: Tray 1, tray: [0, 0, 0]}, {name: Tray 2, tray: [0, 0, 0]}]}
ThiefHackerGameEvent:
  eventData: {hasWarning: true, time: 1.5, repeatRate: 60, showOccurrenceLocationTime: )" +
                       cameraFlight + R"(}
  thiefHackerInfo: {CryptoAmountForMotivate: 3, HackingTime: 5, HackingSpeed: 0.5}
children:
  - repeat: 2
    name: Tray <i + 1>
    at: [<-3 - 3 * i>, 0, 0]
    children: [{use: gym/storage, name: Coins, with: {info: storages/coin_source, capacity: <6 - 2 * i>}}]
)")
                     .Get<ThiefHackerGameEvent>();
  }

  ThiefHackerGameEvent& Thief() { return *thiefEvent; }

  /// The city's trade room, built.
  TradeEventRoom& TradeRoom() {
    Ref<TradeEventRoom> room;
    world.Root().ForEachBelow([&](Object& object) {
      if (TradeEventRoom* found = object.TryGet<TradeEventRoom>()) room = *found;
    });
    room->Self().SetActive(true);
    return *room;
  }
  LimitedStorage& Tray(int number) {
    return Thief().Self().Find("Tray " + std::to_string(number) + "/Coins")->Get<LimitedStorage>();
  }
  std::string TimerText() { return Find<engine::Label>("/Canvas/Main/Hud/Thief/Timer").Text(); }
  bool TimerShown() { return Find("/Canvas/Main/Hud/Thief/Timer").IsActiveInScene(); }

  Ref<ThiefHackerGameEvent> thiefEvent;
};

TEST_F(ThiefChase, ComesWhenTheTraysHoldEnoughAndThePlayerIsOutOfTheHall) {
  Fill(Tray(1), "coin", 2);
  RunSeconds(1.5);
  EXPECT_FALSE(Thief().ThiefPresent()) << "2 coins are not worth it";

  StandAt(kInTheHall);  // The Hall is safe.
  Fill(Tray(2), "coin", 1);
  RunSeconds(1);
  EXPECT_FALSE(Thief().ThiefPresent()) << "not while the player is in the Hall";

  StepAside();
  RunFrames(2);
  EXPECT_TRUE(Thief().ThiefPresent());
  EXPECT_TRUE(Find("/Canvas/Main/Hud/Thief/Warning").IsActiveInScene());
  RunSeconds(0.5);
  EXPECT_EQ(Thief().StoredCount(), 0);
  EXPECT_EQ(Thief().StolenCount(), 3);
}

TEST_F(ThiefChase, DrainsOneCoinATenthOfASecondAndGoesOnWhenATrayIsEmptiedMeanwhile) {
  Fill(Tray(1), "coin", 6);
  Fill(Tray(2), "coin", 4);
  RunSeconds(0.35);  // The fills took 1.2 s; the thief came at 1.5.
  ASSERT_TRUE(Thief().IsDraining());
  EXPECT_EQ(Thief().StolenCount(), 0) << "it waits before each coin";

  RunSeconds(0.3);
  EXPECT_EQ(Thief().StolenCount(), 3);
  // The player empties the first tray while the thief waits for its next coin: the thief goes on to the second.
  int taken = 0;
  while (Tray(1).GetItem()) ++taken;
  EXPECT_EQ(taken, 3);
  RunSeconds(1.2);
  EXPECT_EQ(Thief().StoredCount(), 0);
  EXPECT_EQ(Thief().StolenCount(), 7);
  EXPECT_FALSE(Thief().IsDraining());

  // A coin that lands during the theft is drained too.
  Fill(Tray(2), "coin", 1);
  EXPECT_EQ(Thief().StolenCount(), 8);
}

TEST_F(ThiefChase, CaughtWhileItDrainsItGivesBackWhatFitsAndTheCountdownNeverEndsIt) {
  Fill(Tray(1), "coin", 6);
  Fill(Tray(2), "coin", 4);
  RunSeconds(0.55);
  ASSERT_TRUE(Thief().IsDraining());
  ASSERT_EQ(Thief().StolenCount(), 2);
  Tray(1).SetCapacity(5);  // Room for one of the two.

  StandAt(Thief().Thief().Self().Position() - kOrigin);
  EXPECT_FALSE(Thief().ThiefPresent());
  EXPECT_FALSE(Thief().IsDraining());
  EXPECT_FALSE(TimerShown());
  EXPECT_TRUE(ThePlayer().forceTask);
  RunSeconds(0.5);
  EXPECT_EQ(Tray(1).TotalItemCount(), 5);
  EXPECT_EQ(Tray(2).TotalItemCount(), 4);

  RunSeconds(3);
  EXPECT_FALSE(ThePlayer().forceTask) << "the player is given back";
  EXPECT_EQ(Thief().StolenCount(), 0) << "what found no room is gone";
  EXPECT_FALSE(Thief().OccurrenceIsActive);

  // Long past its countdown, the caught thief does not come back to say goodbye.
  StepAside();
  RunSeconds(10);
  EXPECT_FALSE(Thief().ThiefPresent());
  EXPECT_FALSE(ThePlayer().forceTask);
  EXPECT_EQ(Tray(1).TotalItemCount() + Tray(2).TotalItemCount(), 9);
}

TEST_F(ThiefChase, AtTheEndOfTheCountdownItLeavesWithTheCoins) {
  Fill(Tray(1), "coin", 4);
  RunSeconds(1);  // The thief came at 1.5 s.
  ASSERT_TRUE(TimerShown());
  EXPECT_EQ(TimerText(), "0:05");
  RunSeconds(1);
  EXPECT_EQ(TimerText(), "0:04");
  EXPECT_EQ(Thief().StolenCount(), 4);

  RunSeconds(4);
  EXPECT_FALSE(TimerShown());
  EXPECT_TRUE(ThePlayer().forceTask) << "the camera goes to see it off";
  EXPECT_EQ(Thief().StolenCount(), 4);
  EXPECT_EQ(Thief().CoinsKept(), 0) << "a save while it waves keeps nothing of what it got away with";
  RunSeconds(10);
  EXPECT_FALSE(Thief().ThiefPresent());
  EXPECT_FALSE(ThePlayer().forceTask);
  EXPECT_EQ(Thief().StolenCount(), 0);
  EXPECT_EQ(Thief().StoredCount(), 0);
  EXPECT_FALSE(Thief().OccurrenceIsActive);
}

// The trade room calls the camera back from its own view, whatever tour came last: the goodbye of the thief before must
// not end the theft that has begun since.
TEST_F(ThiefChase, ACameraReturnThatNoTourAskedForLeavesTheNextTheftAsItIs) {
  Fill(Tray(1), "coin", 4);
  RunSeconds(17);
  ASSERT_FALSE(Thief().ThiefPresent()) << "the first thief has waved goodbye";
  ASSERT_FALSE(ThePlayer().forceTask);

  RunSeconds(60);  // It comes back for the coins mined since.
  Fill(Tray(1), "coin", 4);
  ASSERT_TRUE(Thief().ThiefPresent());
  Locate<CameraManager>()->StartComBack(0);
  RunSeconds(2);
  EXPECT_TRUE(Thief().OccurrenceIsActive);
  EXPECT_FALSE(ThePlayer().forceTask);

  // Its countdown still ends the theft, and the thief leaves with the coins as the first did.
  RunSeconds(16);
  EXPECT_FALSE(Thief().ThiefPresent());
  EXPECT_FALSE(Thief().OccurrenceIsActive);
  EXPECT_FALSE(ThePlayer().forceTask);
  EXPECT_EQ(Thief().StolenCount(), 0);
}

TEST_F(ThiefChase, ARedPadStopsTheCountdownAndTheThiefRunsOffWithTheCoins) {
  Fill(Tray(1), "coin", 4);
  RunSeconds(1.5);
  const Object& pad = Thief().ChaseZones().at(0).PlayerEnterController->Self();
  ASSERT_TRUE(pad.IsActiveInScene());
  StandAt(pad.Position() - kOrigin);
  const std::string stoppedAt = TimerText();
  EXPECT_FALSE(TimerShown());
  EXPECT_FALSE(pad.IsActiveInScene());
  EXPECT_TRUE(ThePlayer().forceTask);

  RunSeconds(2.5);
  EXPECT_TRUE(Thief().IsRunning()) << "it stood up and set off";
  EXPECT_EQ(Thief().StolenCount(), 4);
  RunSeconds(15);
  EXPECT_EQ(TimerText(), stoppedAt) << "the countdown stopped at the pad";
  EXPECT_FALSE(Thief().ThiefPresent());
  EXPECT_FALSE(ThePlayer().forceTask);
  EXPECT_EQ(Thief().StolenCount(), 0);
  EXPECT_EQ(Thief().StoredCount(), 0);
}

// The end of a trade calls the camera back from wherever it is. A chase's flight that has set out for the thief still
// arrives: the thief stands up and runs, which ends the chase's turn in the queue.
TEST_F(ThiefChase, ATradeThatEndsDuringTheChasesFlightLeavesTheChaseItsArrival) {
  TradeEventRoom& room = TradeRoom();
  assets.AddFile("quick_trade.yaml",
                 "{EventTime: 1, CryptoPriceRefreshTime: 100000, MinCryptoPrice: 10, MaxCryptoPrice: 100}");
  room.tradeEventInfo = assets.Load<TradeEventInfo>("quick_trade");
  Fill(Tray(1), "coin", 4);
  RunSeconds(1.5);
  ASSERT_TRUE(Thief().ThiefPresent());

  CameraManager& camera = *Locate<CameraManager>();
  int flights = 0;
  camera.OnStartTask.Add(&camera, [&] { ++flights; });
  Locate<TradeEventManager>()->StartEvent();
  RunSeconds(0.2);
  const Object& pad = Thief().ChaseZones().at(0).PlayerEnterController->Self();
  StandAt(pad.Position() - kOrigin);
  while (room.ActiveEvent) RunFrames(1);
  ASSERT_EQ(flights, 1) << "the camera has set out for the thief";
  ASSERT_GT(glm::distance(camera.Self().Position(), Thief().Thief().Self().Position()), 0.05f) << "and is on its way";

  // The trade's end dialog waits for its turn behind the chase; the player closes it when it comes.
  bool ran = false, told = false;
  for (int frame = 0; frame < 60 * 20 && (Thief().OccurrenceIsActive || ThePlayer().forceTask); ++frame) {
    RunFrames(1);
    ran = ran || Thief().IsRunning();
    if (Find("/Trade End/Dialog").IsActiveInScene()) {
      told = true;
      Find<EndTradeEventDialog>("/Trade End").OnClickCloseDialog();
    }
  }
  EXPECT_TRUE(ran) << "the thief stood up and ran";
  EXPECT_TRUE(told) << "the end of the trade was told after the chase's turn";
  EXPECT_FALSE(ThePlayer().forceTask);
  EXPECT_TRUE(Locate<PlayerLevelManager>()->AddXp(100));
  RunSeconds(0.5);
  EXPECT_TRUE(Find("/Level Up/Dialog").IsActiveInScene()) << "the queue is free for the next action";
}

/// The same thief, with the camera flying to it at every theft.
class ThiefWithCameraFlight : public ThiefChase {
 protected:
  ThiefWithCameraFlight() : ThiefChase("EveryTime") {}
};

// The theft waits for its turn in the queue while the player walks onto a red pad in the Hall, so that the pads come on
// around the player as the camera sets out for the thief.
TEST_F(ThiefWithCameraFlight, APadEnteredDuringTheFlightStartsTheChaseAfterItAndTheQueueGoesOn) {
  GameActionReference other(GameActionType::Other);
  Locate<GameActionsManager>()->AddGameAction(other, true);
  Fill(Tray(1), "coin", 4);
  RunSeconds(1.5);
  ASSERT_FALSE(Thief().ThiefPresent()) << "the theft waits for its turn";
  const Object& pad = Thief().ChaseZones().at(0).PlayerEnterController->Self();
  StandAt(pad.Position() - kOrigin);
  other.End();
  RunFrames(2);
  ASSERT_TRUE(Thief().ThiefPresent());
  EXPECT_TRUE(ThePlayer().forceTask) << "the camera flies to the thief";
  EXPECT_FALSE(pad.IsActiveInScene()) << "the pad came on around the player and started the chase";
  EXPECT_FALSE(Thief().IsDraining());

  // Once the camera is back, the chase takes its own turn: the thief stands up and runs. The theft then ends as any
  // chase does, and gives the player back.
  bool ran = false, counted = false;
  for (int frame = 0; frame < 60 * 40 && (Thief().OccurrenceIsActive || ThePlayer().forceTask); ++frame) {
    RunFrames(1);
    ran = ran || Thief().IsRunning();
    counted = counted || TimerShown();
  }
  EXPECT_TRUE(ran) << "the chase follows the flight";
  EXPECT_FALSE(counted) << "the end of the flight starts no countdown for a chase";
  EXPECT_FALSE(Thief().OccurrenceIsActive);
  EXPECT_FALSE(ThePlayer().forceTask);

  EXPECT_TRUE(Locate<PlayerLevelManager>()->AddXp(100));
  RunSeconds(0.5);
  EXPECT_TRUE(Find("/Level Up/Dialog").IsActiveInScene()) << "the queue is free for the next action";
}

// The trade room's view is a camera move of its own, outside the queue. A player brought into the room's safe area
// while the camera flies to the thief still gets the flight's end: the player is free, the countdown starts, and the
// queue goes on.
TEST_F(ThiefWithCameraFlight, ATradeRoomEnteredDuringTheFlightLeavesItsEndAndTheQueueGoesOn) {
  Object& room = TradeRoom().Self();
  const auto stepOn = [&](const char* zone) {
    ThePlayer().GoTo(room.Find(zone)->Position());
    RunFrames(2);
  };
  stepOn("Exit");  // At the doorway, outside.

  GameActionReference other(GameActionType::Other);
  Locate<GameActionsManager>()->AddGameAction(other, true);
  Fill(Tray(1), "coin", 4);
  RunSeconds(1.5);
  other.End();
  RunFrames(2);
  ASSERT_TRUE(Thief().ThiefPresent());
  ASSERT_TRUE(ThePlayer().forceTask) << "the camera flies to the thief";
  stepOn("Enter");
  stepOn("Safe Area");
  ASSERT_TRUE(Locate<CameraManager>()->InRoom());
  const Object& timer = Find("/Canvas/Main/Hud/Thief/Timer");  // The room's own display hides the heads-up one.
  EXPECT_FALSE(timer.IsActive()) << "the flight is not over";

  for (int frame = 0; frame < 60 * 15 && ThePlayer().forceTask; ++frame) RunFrames(1);
  EXPECT_FALSE(ThePlayer().forceTask) << "the flight ends and gives the player back";
  EXPECT_TRUE(timer.IsActive()) << "the countdown starts as the flight ends";

  // Leaving the room calls the camera back once more, which owes the flight nothing now: its countdown goes on.
  RunSeconds(2.2);
  ASSERT_EQ(TimerText(), "0:03");
  stepOn("Enter");
  stepOn("Exit");
  stepOn("Exit Place");
  EXPECT_FALSE(Locate<CameraManager>()->InRoom());
  RunSeconds(0.5);
  EXPECT_EQ(TimerText(), "0:03");
  EXPECT_TRUE(Locate<PlayerLevelManager>()->AddXp(100));
  RunSeconds(0.5);
  EXPECT_TRUE(Find("/Level Up/Dialog").IsActiveInScene()) << "the queue is free for the next action";
}

/// The little gym's thief, which drains the miner's tray: it comes 30 s after it is switched on, for 3 coins.
class ThiefInTheGym : public EventGym {
 protected:
  ThiefHackerGameEvent& Thief() { return InCity("Events/Thief").Get<ThiefHackerGameEvent>(); }
  LimitedStorage& Tray() { return InCity("Miner/Coins").Get<LimitedStorage>(); }
  void Fill(int coins) {
    for (int i = 0; i < coins; ++i) Tray().AddItem(Locate<ItemsManager>()->GetItem(Tray().GetItemsInfo()), true);
    Wait(0.6);
  }
};

// The thief has drained the tray and runs; the tray fills again meanwhile, so that it has less room than the haul. The
// next start finds the tray as a catch would have left it: what fits of the haul is back, and the rest is lost.
TEST_F(ThiefInTheGym, AGameThatEndsMidTheftFindsWhatFitsOfTheHaulInTheTray) {
  const struct {
    const char* name;
    std::function<void()> end;
    bool restarts;
  } cases[] = {
      {"a pause and a crash", [&] { stage->world.SetPaused(true); }, true},
      {"a quit", [&] { stage->world.Quit(); }, true},
      {"a city change", [&] { Reload(); }, false},
  };
  for (const auto& [name, end, restarts] : cases) {
    device = {};
    Boot();
    Reload();
    BuyAndSettle(2);
    StartEvent("Thief");
    Fill(10);
    Wait(31.5);
    ASSERT_EQ(Thief().StolenCount(), 10) << name;
    StandOn("Events/Thief/Zones/Way");
    Wait(6);
    ASSERT_TRUE(Thief().IsRunning()) << name;
    Fill(8);
    ASSERT_FALSE(Thief().IsDraining()) << name;
    const int room = Tray().Capacity - Tray().TotalItemCount();
    ASSERT_LT(room, Thief().StolenCount()) << name;
    const int kept = Tray().TotalItemCount() + room;

    end();
    if (restarts) {
      Boot();
      Reload();
    }
    EXPECT_EQ(Tray().TotalItemCount(), kept) << name;
    EXPECT_EQ(Tray().TotalItemCount(), Tray().Capacity) << name;
    EXPECT_FALSE(InCity("Events/Thief").IsActive()) << name;
  }
}

}  // namespace
}  // namespace pelmora

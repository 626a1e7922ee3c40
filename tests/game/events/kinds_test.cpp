// The kinds of timed event, each played in the little gym from its first round to its next.
#include "engine/ui/image.h"
#include "game/simulation/difficult_customers/difficult_customer_manager.h"
#include "tests/game/events/event_gym.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Reads the repair from the warning's fill image, where 1 is a whole repair.
float RepairProgress(Object& building) {
  return building.Find("Breakdown/Broken/Warning/Progress")->Get<engine::Image>().FillAmount();
}

TEST_F(EventGym, AMachineBreaksWhenOneIsFreeAndIsRepairedByThreeSecondsOfStandingStill) {
  BuyAndSettle(1);
  const InGameEvent& event = StartEvent("Machine");
  Wait(30.2);
  BuyAndSettle(1);  // A new machine announces that it is free, which ends the round that found none.
  EXPECT_FALSE(IsBroken("Bike"));
  ASSERT_TRUE(WaitUntil([&] { return IsBroken("Bike"); }));
  // Buying the step has set the count back to zero, so this one flight is the event's own.
  ASSERT_TRUE(WaitUntil([&] { return flights == 1; }));
  ASSERT_TRUE(WaitForFreePlayer());
  EXPECT_EQ(flights, 1);
  EXPECT_THAT(Marks(), ElementsAre(Pair("SportMachineCrashOccurrenceLocShowed", 0)));

  // A repair broken off loses its progress at one whole repair a second.
  Object& bike = InCity("Bike");
  StandInZone("Bike", 2);
  // Two of the three seconds are done. The tolerance of 0.03 allows for about 0.09 s of standing.
  EXPECT_NEAR(RepairProgress(bike), 2 / 3.0f, 0.03f);
  StandOn("Aside");
  // Two thirds of a repair drain away in 0.67 s, so one second is enough to empty it.
  Wait(1);
  EXPECT_EQ(RepairProgress(bike), 0);
  // Starting from zero, 2.9 s must fall just short and 3.1 s must do. Progress left from the first
  // try would have finished the repair early.
  StandInZone("Bike", 2.9);
  EXPECT_TRUE(IsBroken("Bike"));
  Wait(0.2);
  EXPECT_FALSE(IsBroken("Bike"));
  EXPECT_FALSE(event.OccurrenceIsActive);

  // It took no key from the counter that the other events share.
  StandOn("Aside");
  StartEvent("Miner Once");
  Wait(30.2);
  ASSERT_TRUE(WaitForFreePlayer());
  // The miner's event still gets number 0, although the machine's event was shown first under a
  // key of its own.
  EXPECT_THAT(Marks(), ElementsAre(Pair("0OccurrenceLocShowed", 0), Pair("SportMachineCrashOccurrenceLocShowed", 0)));
}

// Tallies how the manager's attempts end. It has to exist before the first attempt, since it
// counts from the signals and cannot look back.
struct Outcomes : Tracked {
  explicit Outcomes(DifficultCustomerManager& manager) {
    manager.OnFailCreateDifficultCustomer.Add(this, [this] { ++failed; });
    manager.OnDifficultCustomerCreated.Add(this, [this](IDifficultCustomerController&) { ++made; });
  }
  int failed = 0, made = 0;
};

TEST_F(EventGym, DifficultCustomersComeWithTheirStepsEachKindOnceInTwo) {
  DifficultCustomerManager& manager = *Locate<DifficultCustomerManager>();
  const Outcomes outcomes(manager);
  Seller& takeaway = SellerNamed("Takeaway");
  // A caller needs a long queue: 7 places are enough, while 6 are not.
  takeaway.MaxQueue = 7;
  BuyAndSettle(1);
  EXPECT_THAT(manager.UnlockedTypes(), IsEmpty());
  manager.CreateDifficultCustomer();
  EXPECT_EQ(outcomes.failed, 1);

  BuyAndSettle(1);
  EXPECT_THAT(manager.UnlockedTypes(), ElementsAre(DifficultCustomerType::Sleep));
  manager.CreateDifficultCustomer();
  EXPECT_EQ(outcomes.failed, 2) << "nobody is exercising";

  BuyAndSettle(1);
  EXPECT_THAT(manager.UnlockedTypes(), ElementsAre(DifficultCustomerType::Sleep, DifficultCustomerType::Call));
  ASSERT_TRUE(WaitForFullQueue(takeaway));
  // The two unlocked kinds take one attempt each, so the totals hold whichever goes first: the
  // caller adds one made, and the sleeper, with nobody exercising, brings the failures from 2 to
  // 3.
  manager.CreateDifficultCustomer();
  manager.CreateDifficultCustomer();
  EXPECT_EQ(outcomes.made, 1) << "a caller, and a sleeper that could not be";
  EXPECT_EQ(outcomes.failed, 3);

  Ref<Customer> caller;
  for (const auto& record : manager.DifficultCustomerControllers()) {
    // The sleeper's controller has nobody active, so this picks out the caller.
    if (record.difficultCustomerController->ActiveDifficultCustomer) {
      caller = record.difficultCustomerController->CurrentDifficultCustomer;
    }
  }
  ASSERT_TRUE(caller);
  EXPECT_EQ(ShownArrows(), 1);
  // Read before the player sets off, so that the whole reward of 50 falls between the two
  // readings.
  const int64_t before = Money();
  Locate<Player>()->GoTo(caller->Self().Position() + Vec3(0, 0, 1.5f));
  ASSERT_TRUE(WaitUntil([&] { return !caller->isDifficultCustomer; }));
  Wait(5);
  EXPECT_EQ(Money() - before, 50);
  EXPECT_EQ(ShownArrows(), 0);
}

TEST_F(EventGym, TheDifficultCustomerEventShowsItsFirstCallerAndComesBackWhetherSolvedOrNot) {
  const Outcomes outcomes(*Locate<DifficultCustomerManager>());
  std::vector<double> rounds;
  // Failed and successful rounds go into one list of times, because the gap between rounds must be
  // the same either way.
  Locate<DifficultCustomerManager>()->OnFailCreateDifficultCustomer.Add(this, [&] { rounds.push_back(Time().Now()); });
  Locate<DifficultCustomerManager>()->OnDifficultCustomerCreated.Add(
      this, [&](IDifficultCustomerController&) { rounds.push_back(Time().Now()); });
  Seller& takeaway = SellerNamed("Takeaway");
  takeaway.MaxQueue = 7;
  SellerNamed("Counter").MaxQueue = 6;  // Too short for a caller: only the counter bought later can have one.
  const InGameEvent& event = StartEvent("Difficult");
  BuyAndSettle(3);
  ASSERT_TRUE(WaitForFullQueue(takeaway));
  // Rounds are a minute apart and the early ones fail, so a single wait may run out before a
  // caller comes.
  for (int wait = 0; wait < 3 && outcomes.made == 0; ++wait) WaitUntil([&] { return outcomes.made == 1; });
  ASSERT_EQ(outcomes.made, 1);
  EXPECT_GE(rounds.size(), 2u) << "the first round, too early, found no caller";
  Wait(1);
  EXPECT_TRUE(IsFrozen()) << "the player is held for the whole flight";
  EXPECT_TRUE(Actions().IsActive());
  ASSERT_TRUE(WaitForFreePlayer());
  EXPECT_EQ(flights, 1);
  ASSERT_TRUE(event.VictimTransform());
  EXPECT_TRUE(event.VictimTransform()->Get<Customer>().isDifficultCustomer);
  EXPECT_FALSE(Actions().IsActive());

  // The caller is left alone, and the rounds go on a minute apart, with no more flights.
  const size_t made = rounds.size();
  // Rounds a minute apart put two into this stretch; the half second is slack for the second one.
  Wait(120.5);
  ASSERT_EQ(rounds.size(), made + 2);
  EXPECT_NEAR(rounds.back() - rounds[rounds.size() - 2], 60, 0.1);
  EXPECT_EQ(flights, 1);
  EXPECT_FALSE(IsFrozen());
}

TEST_F(EventGym, AGuestComesWhenCalledForAndTheRoundEndsWhenItLeaves) {
  struct Case {
    std::string event;
    bool vip;
    int flightsPerRound;
  };
  for (const Case& guest : {Case{"VIP", true, 1}, Case{"Special", false, 0}}) {
    SCOPED_TRACE(guest.event);
    if (!guest.vip) {  // A new player.
      // Clearing the device drops the save, so the second guest meets neither the marks nor the
      // steps of the first.
      device = {};
      Boot();
      Reload();
    }
    Seller& takeaway = SellerNamed("Takeaway");
    // A short queue fills quickly, and once it is full no new customer arrives. That keeps the
    // guest away when the round comes at 30 s.
    takeaway.MaxQueue = 2;
    BuyAndSettle(3);
    ASSERT_TRUE(WaitForFullQueue(takeaway));
    int guests = 0;
    Ref<Customer> last;
    const auto count = [&](Customer& customer) {
      ++guests;
      last = customer;
    };
    // Both signals feed one count, so a guest of the wrong kind is counted too and then fails the
    // checks on its flags.
    Customers().OnVipCustomerCreated.Add(this, count);
    Customers().OnSpecialCustomerCreated.Add(this, count);

    const InGameEvent& event = StartEvent(guest.event);
    Wait(30.2);
    EXPECT_EQ(guests, 0) << "no customer has come since";
    // Serving the queue frees a place, and the next customer to arrive is the guest that the event
    // has been waiting for.
    Stock(takeaway, 60);
    StandOn("Takeaway/Work Place");
    ASSERT_TRUE(WaitUntil([&] { return guests == 1; }));
    EXPECT_EQ(last->IsVip, guest.vip);
    EXPECT_EQ(last->IsSpecial, !guest.vip);
    ASSERT_TRUE(WaitUntil([&] { return ShownArrows() == 1; }));
    EXPECT_EQ(event.VictimTransform().Get(), &last->Self());
    // Gives a flight time to begin. Without this the player could still be free, and the wait
    // below would return before the flight.
    Wait(0.1);
    ASSERT_TRUE(WaitForFreePlayer());
    EXPECT_EQ(flights, guest.flightsPerRound);
    // The player goes back to serving, so that the guest gets its order and leaves.
    StandOn("Takeaway/Work Place");

    ASSERT_TRUE(WaitUntil([&] { return !last->Self().IsActive(); }));
    EXPECT_FALSE(event.OccurrenceIsActive);
    EXPECT_EQ(ShownArrows(), 0);
    // The minute to the next round runs from the guest's leaving, not from its arrival.
    Wait(59);
    EXPECT_EQ(guests, 1);
    ASSERT_TRUE(WaitUntil([&] { return guests == 2; }));
    ASSERT_TRUE(WaitUntil([&] { return ShownArrows() == 1; }));
    Wait(0.1);
    ASSERT_TRUE(WaitForFreePlayer());
    // The count runs over both rounds: 2 * 1 = 2 flights for the VIP, and none for the special
    // guest.
    EXPECT_EQ(flights, 2 * guest.flightsPerRound);
  }
}

}  // namespace
}  // namespace pelmora

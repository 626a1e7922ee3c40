/*
 * Runs the gym's sales counters with a player who stands at the work place or walks away, and
 * checks queues, stock and money. Steps are bought first to open the counters, and the queue must
 * be full before a test picks customers out of it by position, counted from zero. Each sale adds
 * 10 to the counter's pile. The last test adds a customer who holds up the queue until the player
 * has stood close by for long enough.
 */
#include "engine/render/model.h"
#include "engine/ui/image.h"
#include "game/simulation/customers/customer_feeling_controller.h"
#include "tests/game/simulation/customers/little_gym.h"

namespace pelmora {
namespace {

TEST_F(LittleGym, ASaleNeedsStockAndStaffToItsEnd) {
  BuySteps(1);
  Seller& counter = SellerNamed("Counter");
  ASSERT_TRUE(WaitForFullQueue(counter));
  std::string heard;
  counter.OnEndWork.Add(this, [&heard] { heard += "end "; });
  counter.OnFailedCustomerWork.Add(this, [&heard] { heard += "failed "; });

  StandOn("Counter/Work Place");
  Wait(2);
  EXPECT_TRUE(counter.CheckWorkerCanNotWork());
  // Without stock each attempt fails and then ends, and the seller keeps trying, so the pair
  // repeats. Leaving during a sale gives the opposite order, the end before the failure.
  EXPECT_THAT(heard, testing::StartsWith("failed end failed end "));

  Stock(counter, 1);
  // Long enough for the sale to begin and too short for it to finish, so walking off now must
  // leave the item in stock and the pile empty.
  Wait(0.8);
  heard.clear();
  StandOn("Aside");
  Wait(2);
  EXPECT_EQ(heard, "end failed ");
  EXPECT_EQ(PileAt("Counter"), 0);
  EXPECT_EQ(counter.storage->ReadyItemCount(), 1);
  EXPECT_FALSE(counter.CheckWorkerCanNotWork());
}

TEST_F(LittleGym, AServedCustomerWaitsForAMachineAndPaysOnce) {
  BuySteps(1);
  Seller& counter = SellerNamed("Counter");
  ASSERT_TRUE(WaitForFullQueue(counter));
  Customer& first = InLine(counter, 0);
  // Three items are in stock so that a second sale to the same customer would be possible; the
  // pile of 10 shows that only one was made.
  Stock(counter, 3);
  StandOn("Counter/Work Place");
  Wait(5);
  EXPECT_TRUE(InCity("Counter/No Machine").IsActive());
  EXPECT_EQ(&InLine(counter, 0), &first);
  EXPECT_EQ(PileAt("Counter"), 10);

  BuySteps(1);
  EXPECT_FALSE(InCity("Counter/No Machine").IsActive());
  EXPECT_TRUE(WaitUntil([&] { return first.Self().IsWithin(InCity("Bike")); }));
  EXPECT_TRUE(WaitForFullQueue(counter));
}

TEST_F(LittleGym, ATakeawayCustomerLeavesWithItsGoodsAndIsReplaced) {
  BuySteps(3);
  Seller& takeaway = SellerNamed("Takeaway");
  ASSERT_TRUE(WaitForFullQueue(takeaway));
  Customer& first = InLine(takeaway, 0);
  Stock(takeaway, 1);
  StandOn("Takeaway/Work Place");
  Wait(2);
  EXPECT_EQ(first.storageController->TotalItemCount(), 1);

  ASSERT_TRUE(WaitUntil([&] { return !first.Self().IsActive(); }));
  // Customers are used again after they leave, so what they carry has to be emptied.
  EXPECT_TRUE(first.storageController->IsEmpty()) << "it would come back with a bottle";
  EXPECT_EQ(takeaway.CustomersCount(), 7);
  EXPECT_EQ(PileAt("Takeaway"), 10);
  EXPECT_EQ(PileAt("Bike"), 0);
}

TEST_F(LittleGym, ACallerBlocksTheQueueUntilThePlayerStandsBy) {
  Seller& takeaway = SellerNamed("Takeaway");
  // Set before the counter opens, so the queue fills to six, one short of what a difficult
  // customer needs. Raising the limit to 7 and adding one customer then makes it possible.
  takeaway.MaxQueue = 6;
  BuySteps(3);
  ASSERT_TRUE(WaitForFullQueue(takeaway));
  EXPECT_FALSE(takeaway.CreateDifficultCustomer()) << "six are too few";
  takeaway.MaxQueue = 7;
  Customers().AddCustomer(takeaway, 1);
  ASSERT_TRUE(WaitForFullQueue(takeaway));
  ASSERT_TRUE(takeaway.CreateDifficultCustomer());

  Customer& caller = InLine(takeaway, 3);
  Customer& last = InLine(takeaway, 6);
  const Color& tint = caller.Self().Find("Figure/Body")->Get<engine::Model>().tint;
  // The tint is held by reference so that the later check sees it return to normal; the places are
  // copies, to compare against after time has passed.
  const Vec3 callerPlace = caller.Self().Position(), lastPlace = last.Self().Position();
  int fumes = 0;
  last.customerFeelingController->OnShowFeel.Add(this, [&fumes](FeelType type) { fumes += type == FeelType::Angry; });
  EXPECT_TRUE(caller.isDifficultCustomer);
  EXPECT_LT(tint.g, 1);
  EXPECT_FALSE(InLine(takeaway, 2).isAngry);

  // Those in front are served and not replaced; those behind stay where they are.
  Stock(takeaway, 5);
  StandOn("Takeaway/Work Place");
  // Three customers stand before the caller at index 3. Serving them leaves 7 - 3 = 4 in the queue
  // and 3 * 10 = 30 in the pile, with two of the five items to spare.
  Wait(21);
  EXPECT_EQ(takeaway.CustomersCount(), 4);
  EXPECT_EQ(PileAt("Takeaway"), 30);
  EXPECT_LT(Distance(last, lastPlace), 0.01f);
  EXPECT_GE(fumes, 2);

  // Stepping away just short of three seconds loses them.
  const auto standOff = [&](float distance, double seconds) {
    Locate<Player>()->GoTo(callerPlace + Vec3(0, 0, distance));
    Wait(seconds);
  };
  const int64_t before = Money();
  // The range ends between 2.95 and 3.05 units. After 2.9 seconds inside, stepping out empties the
  // fill, so the next 2.9 seconds are not enough either; 0.2 more makes 3.1 and settles the
  // caller.
  standOff(2.95f, 2.9);
  standOff(3.05f, 4);
  EXPECT_EQ(caller.Self().Find("Problem/Fill")->Get<engine::Image>().FillAmount(), 0);
  standOff(2.95f, 2.9);
  EXPECT_TRUE(caller.isDifficultCustomer);
  Wait(0.2);
  EXPECT_FALSE(caller.isDifficultCustomer);
  EXPECT_FALSE(last.isAngry);
  EXPECT_EQ(tint.g, 1);
  Wait(5);
  // The reward of 50 goes straight to the player's money; the 30 in the pile is still lying there.
  EXPECT_EQ(Money() - before, 50);

  StandOn("Takeaway/Work Place");
  fumes = 0;
  // One more sale brings the pile from 30 to 40, which shows that the queue moves again. The
  // refill to 7 must then come without angry customers.
  ASSERT_TRUE(WaitUntil([&] { return PileAt("Takeaway") == 40; }));
  StandOn("Aside");
  Wait(15);
  EXPECT_EQ(takeaway.CustomersCount(), 7);
  EXPECT_EQ(fumes, 0);
}

}  // namespace
}  // namespace pelmora

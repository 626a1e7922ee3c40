/*
 * Follows customers from the moment they spawn, through the queue, the sale and the bike, to the
 * exit and back into the pool. Other tests take single parts of that visit: where the places in a
 * queue lie, how large an order gets and when guests are announced. Many checks rest on elapsed
 * time, so the waits in a test add up and a changed one shifts the checks after it.
 */
#include <set>

#include "engine/ui/label.h"
#include "game/progression/level/player_level_manager.h"
#include "game/simulation/storages/player_bag.h"
#include "tests/game/simulation/customers/little_gym.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

TEST_F(LittleGym, OneCustomerFromSpawnToPool) {
  SetOrders(3, 3);
  Seller& counter = SellerNamed("Counter");
  // Set before the counter is bought, so one customer at a time has to be followed.
  counter.MaxQueue = 1;
  BuySteps(2);

  ASSERT_TRUE(WaitUntil([&] { return counter.CustomersCount() == 1; }));
  // The reference outlives the visit. The customer is switched off at the end rather than
  // destroyed, so it can still be read and compared with the one the pool hands out.
  Customer& customer = InLine(counter, 0);
  ASSERT_TRUE(WaitForFullQueue(counter));
  EXPECT_LT(Distance(customer, InCity("Counter/Queue/Point 0").Position()), 0.2f);
  EXPECT_EQ(InCity("Counter/Order/Bubble/Label").Get<engine::Label>().Text(), "3");

  // The player fetches three bottles and serves.
  const PlayerBag& bag = *Locate<Player>()->playerBag;
  StandOn("Water/Storage/Zone");
  ASSERT_TRUE(WaitUntil([&] { return bag.TotalItemCount() == 3; }));
  StandOn("Counter/Storage/Zone");
  ASSERT_TRUE(WaitUntil([&] { return counter.storage->ReadyItemCount() == 3; }));
  EXPECT_EQ(PileAt("Counter"), 0) << "nothing is sold without staff";
  StandOn("Counter/Work Place");
  // Two bottles change hands within 2.5 s and the third within 3.3 s, so these two waits fall on
  // either side of the last one.
  Wait(2.5);
  EXPECT_EQ(customer.storageController->TotalItemCount(), 2);
  EXPECT_EQ(InCity("Counter/Order/Bubble/Label").Get<engine::Label>().Text(), "1");
  Wait(0.8);
  EXPECT_EQ(counter.CustomersCount(), 0);
  // Three bottles at 10 each.
  EXPECT_EQ(PileAt("Counter"), 30);
  EXPECT_TRUE(counter.storage->IsEmpty());
  EXPECT_FALSE(InCity("Counter/Order/Bubble").IsActive());

  // Three bottles are six seconds on the bike: two charges, and so two coins.
  ASSERT_TRUE(WaitUntil([&] { return customer.Self().IsWithin(InCity("Bike")); }));
  EXPECT_EQ(InCity("Bike/Bottles").Get<StorageController>().TotalItemCount(), 3);
  ASSERT_TRUE(WaitUntil([&] { return !customer.Self().IsActive(); }));
  Wait(5);
  EXPECT_LT(Distance(customer, InCity("Exit").Position()), 0.2f);
  EXPECT_EQ(PileAt("Bike"), 21);
  EXPECT_TRUE(InCity("Bike/Bottles").Get<StorageController>().IsEmpty());
  EXPECT_EQ(InCity("Miner").FindBelow<LimitedStorage>()->TotalItemCount(), 2);
  EXPECT_EQ(Locate<CustomerCreator>()->ActiveCount(), 1) << "only the one who took its place";

  // The shelf is empty by now, so the next customer in line adds nothing to the counter's pile
  // while the money is collected.
  const int64_t before = Money();
  for (const char* pile : {"Counter/Money Pile", "Bike/Pile"}) {
    StandOn(pile);
    Wait(0.5);
  }
  // 30 from the counter and 21 from the bike.
  EXPECT_EQ(Money() - before, 51);
  EXPECT_EQ(Customers().CreateCustomer(counter, false, false, true).Get(), &customer) << "the pool goes first";
}

TEST_F(LittleGym, AQueueFillsOneASecondAlongItsPath) {
  BuyStep();
  const Seller& counter = SellerNamed("Counter");
  // No one has come after 0.9 s, and three have after 3.3 s. One a second would bring more than
  // twenty by the end of the next wait, so seven is where the queue stops.
  Wait(0.9);
  EXPECT_EQ(counter.CustomersCount(), 0);
  Wait(2.4);
  EXPECT_EQ(counter.CustomersCount(), 3);
  Wait(20);
  ASSERT_EQ(counter.CustomersCount(), 7);
  for (int i = 0; i < 7; ++i) {
    // The places lie 0.85 apart and run back from the head: place 0 is at x = -1 and place 6 at -1
    // - 5.1 = -6.1. All of them face the head, along +x.
    EXPECT_LT(Distance(InLine(counter, i), {-1 - 0.85f * i, 0, -0.3f}), 0.2f) << i;
    EXPECT_GT(InLine(counter, i).Self().Forward().x, 0.95f) << i;
  }
}

TEST_F(LittleGym, AQueueBendsAndGoesOnPastItsPath) {
  const auto point = [&](Vec3 at) -> Object& {
    Object& mark = InCity("Ground").AddChild("Point");
    mark.SetPosition(at);
    return mark;
  };
  QueueSystem<Object> queue;
  queue.firstPosition = point({0, 0, -1});
  queue.pathPoints = {point({0, 0, 0}), point({0, 0, 2}), point({1, 0, 2})};
  // Neighbours stand half of each one's size apart. Between sizes 1 and 2 that is 0.5 + 1 = 1.5,
  // and between 2 and 1 it is 1.5 again, so index 2 is 3 along the path.
  for (float size : {1.0f, 2.0f, 1.0f}) queue.AddToQueue(InCity("Ground"), size, false);

  // The path is 2 + 1 = 3 long, so index 2 stands on its last point, (1, 0, 2). Index 4 has no
  // entry in the queue. It comes two steps of 1 further in the direction of the last stretch, at x
  // = 3.
  const std::pair<int, Vec3> places[] = {
      {-1, {0, 0, -2}}, {0, kZero}, {1, {0, 0, 1.5f}}, {2, {1, 0, 2}}, {4, {3, 0, 2}}};
  for (const auto& [index, place] : places) {
    EXPECT_LT(glm::length(queue.GetPositionForIndex(index) - place), 0.001f) << index;
  }
}

TEST_F(LittleGym, OrdersFollowTheKindOfCustomer) {
  const auto orders = [&](bool vip, bool special) {
    CustomerCreator& creator = *Locate<CustomerCreator>();
    // A set drops repeats and sorts, so the matchers below ask for the exact range. With a hundred
    // draws it is very unlikely that a count in the range is missed.
    std::set<int> counts;
    for (int i = 0; i < 100; ++i) {
      Customer& customer = creator.CreatCustomer(kZero, SellerNamed("Counter"), vip, special, 2, 3);
      counts.insert(customer.purchaseList.purchaseInfo.requestCount);
      // Given back before the next is made, so one object per kind serves all hundred rounds.
      creator.DeActiveCustomer(customer);
    }
    return counts;
  };
  EXPECT_THAT(orders(false, false), ElementsAre(2, 3));
  // From the same bounds of 2 and 3, a VIP orders 4 to 8 and a special customer the minimum, 2.
  EXPECT_THAT(orders(true, false), ElementsAre(4, 5, 6, 7, 8));
  EXPECT_THAT(orders(false, true), ElementsAre(2));
  EXPECT_EQ(Locate<CustomerCreator>()->Self().ChildCount(), 3) << "one of each kind, used again and again";
}

TEST_F(LittleGym, OrdersGrowWithTheLevel) {
  CustomerManager::SellerInfo& row = Customers().sellerInfos[0];
  Locate<PlayerLevelManager>()->AddXp(100);
  // Lets the manager react to the new level by itself first. The cases below then call
  // SetMinMaxRequestCount directly.
  ASSERT_TRUE(WaitUntil([&] { return row.maxRequestCount == 2; }));

  struct Case {
    int levelsPast, oldMax, min, max;
  };
  // Three levels past gives 3 to 4, and ten is held at 8 to 9. A maximum already at 5 is not
  // lowered two levels past, and the minimum joins it there.
  for (const Case& c :
       {Case{0, 1, 1, 1}, {-3, 1, 1, 1}, {1, 1, 1, 2}, {3, 1, 3, 4}, {5, 5, 5, 6}, {2, 5, 5, 5}, {10, 1, 8, 9}}) {
    row.levelInWhichIsActive = 1 - c.levelsPast;
    row.maxRequestCount = c.oldMax;
    Customers().SetMinMaxRequestCount();
    EXPECT_EQ(std::pair(row.minRequestCount, row.maxRequestCount), std::pair(c.min, c.max)) << c.levelsPast;
  }
}

TEST_F(LittleGym, GuestsAreAnnouncedButNotByACounterWithoutARow) {
  Seller& takeaway = SellerNamed("Takeaway");
  // With no places in either queue, no ordinary customers come to blur the counts.
  SellerNamed("Counter").MaxQueue = takeaway.MaxQueue = 0;
  // One list takes all four events, so their order is checked along with their number.
  std::vector<std::string> news;
  Customers().OnVipCustomerCreated.Add(this, [&news](Customer& guest) { news.push_back(guest.Self().name); });
  Customers().OnSpecialCustomerCreated.Add(this, [&news](Customer& guest) { news.push_back(guest.Self().name); });
  Customers().OnVipCustomerLeaves.Add(this, [&news] { news.push_back("VIP left"); });
  Customers().OnSpecialCustomerLeaves.Add(this, [&news] { news.push_back("special left"); });
  // The special guest is made ready first, yet the VIP is expected to come first.
  Customers().ReadySpecialCustomer();
  Customers().ReadyVipCustomer();

  BuySteps(4);
  Wait(10);
  EXPECT_EQ(Locate<CustomerCreator>()->ActiveCount(), 0);
  EXPECT_THAT(news, ElementsAre());

  Customers().AddCustomer(takeaway, 3);
  Stock(takeaway, 4);
  StandOn("Takeaway/Work Place");
  Wait(25);
  EXPECT_THAT(news, ElementsAre("VIP Customer", "Special Customer", "VIP left", "special left"));
}

}  // namespace
}  // namespace pelmora

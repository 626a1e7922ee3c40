/*
 * Tests the piles of money that lie in the city, where the player pays in or collects by standing
 * on them, and the count-down spot. Objects are built from short YAML texts, either at the
 * player's feet, where they react as frames run, or far off, where a pile can be filled without
 * being collected. A listener on the wallet records the balance after each payment, which makes
 * the separate instalments visible.
 */
#include "engine/physics/trigger.h"
#include "engine/ui/finger.h"
#include "engine/ui/label.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/money/build.h"
#include "game/simulation/money/money_animation_item_reference.h"
#include "game/simulation/money/money_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"
#include "tests/game/money/wallet_stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

struct MoneyPiles : test::WalletStage {
  MoneyPiles() {
    Play();
    Wallet().OnUseProperty.Add(this, [this] { balances.push_back(Money()); });
  }

  /// Makes the object under the player's feet, or out of reach.
  Object& Put(const std::string& yaml, bool underThePlayer) {
    // A new name for each call keeps every text as an asset of its own, even when one test puts
    // several objects.
    const std::string name = fmt::format("put_{}", made++);
    assets.AddFile(name + ".yaml", yaml);
    const Vec3 at = Locate<Player>()->Self().Position() + (underThePlayer ? kZero : 50.0f * kRight);
    return Template::Named(name).CreateAt(Find("/"), at);
  }

  MoneyPlaceController& Pile(std::string_view parameters, bool underThePlayer) {
    // Doubled braces come out as single ones, so "capacity: 5" becomes {use: gym/money_pile, with:
    // {capacity: 5}}.
    return Put(fmt::format("{{use: gym/money_pile, with: {{{}}}}}", parameters), underThePlayer)
        .Get<MoneyPlaceController>();
  }

  MoneyPlaceController& Deposit(int capacity) {
    return Pile(fmt::format("license: CanAdd, limited: true, capacity: {}", capacity), true);
  }

  /// How many bills high each stack stands.
  static std::vector<int> Bills(MoneyPlaceController& pile) {
    std::vector<int> bills;
    for (const Object* stack : pile.Self().Find("Stacks")->Children()) {
      // One bill is 0.02 high, so a scale of 0.06 means 3. Rounding absorbs the float error, and a
      // hidden stack counts as 0 whatever its scale.
      bills.push_back(stack->IsActive() ? static_cast<int>(std::lround(stack->LocalScale().y / 0.02f)) : 0);
    }
    return bills;
  }

  std::vector<int64_t> balances;  ///< The wallet after each payment.
  int made = 0;
};

// In these cases an instalment is a fifth of the capacity rounded down, at least 1 and at most
// 10,000, and the last one is whatever is left. A capacity of 11 takes five times 2 and then 1. A
// wallet of 300 gives 200 and then its last 100.
TEST_F(MoneyPiles, ADepositIsPaidInInstalments) {
  const struct {
    int capacity, money;
    std::vector<int64_t> balances;
  } cases[] = {
      {1000, 5000, {4800, 4600, 4400, 4200, 4000}},
      {1000, 300, {100, 0}},
      {100'000, 25'000, {15'000, 5000, 0}},
      {3, 10, {9, 8, 7}},
      {11, 20, {18, 16, 14, 12, 10, 9}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.capacity);
    Wallet().UseProperty(PropertyType::Money, static_cast<int>(Money()));
    // Emptying the wallet is itself a payment that the listener records, so the list is cleared
    // after it and before the case earns its money.
    balances.clear();
    Earn(each.money);
    MoneyPlaceController& pile = Deposit(each.capacity);
    RunSeconds(1.5);
    EXPECT_EQ(balances, each.balances);
    EXPECT_EQ(pile.MoneyCount + Money(), each.money);
    // The next pile lies at the same feet. One that is not full, such as the 300 of 1000, would go
    // on taking money from the following case.
    pile.Disable();
    pile.Self().SetActive(false);
  }
}

TEST_F(MoneyPiles, NothingIsDepositedWhileWalkingOrAfterLeaving) {
  Earn(1000);
  engine::Finger finger([this] { RunFrames(1); });
  finger.HoldStick({0.3f, 0});
  RunFrames(5);
  MoneyPlaceController& pile = Deposit(1000);
  for (int i = 0; i < 30; ++i) {
    // The pile moves along with the player, so only the walking can keep the money back, not a
    // lack of contact.
    pile.Self().SetPosition(Locate<Player>()->Self().Position());
    RunFrames(1);
  }
  EXPECT_EQ(pile.MoneyCount, 0);

  finger.HoldStick({0, 0});
  RunSeconds(0.25);
  pile.Self().SetPosition(50.0f * kRight);
  RunFrames(3);
  const int paid = pile.MoneyCount;
  EXPECT_GT(paid, 0);
  RunSeconds(1);
  EXPECT_EQ(pile.MoneyCount, paid);
  // The pile still had room, so the payments ended because the player left it.
  EXPECT_FALSE(pile.IsFull());
}

TEST_F(MoneyPiles, IncomeIsCollectedOnEnteringAndAtOnceWhileStandingThere) {
  Locate<UpgradePowerManager>()->UpgradePower(UpgradeType::Profit);
  const int profit = static_cast<int>(Locate<UpgradePowerManager>()->GetUpgradePower(UpgradeType::Profit));
  ASSERT_GT(profit, 0);

  MoneyPlaceController& pile = Pile("", true);
  pile.AddMoney(30, false);
  RunFrames(3);
  EXPECT_EQ(Money(), 30);
  pile.AddMoney(10, true);
  // The second argument of AddMoney adds the profit: the 30 came in without it, the 10 with it. No
  // frame runs in between, as the player already stands on the pile.
  EXPECT_EQ(Money(), 40 + profit);
  EXPECT_EQ(pile.MoneyCount, 0);

  const auto billsInFlight = [] {
    int count = 0;
    // Bills that have landed may stay below the manager as inactive objects, so only active ones
    // count as flying.
    Locate<MoneyManager>()->Self().ForEachBelow(
        [&](Object& object) { count += object.IsActive() && object.TryGet<MoneyAnimationItemReference>(); });
    return count;
  };
  EXPECT_GT(billsInFlight(), 0);
  RunSeconds(0.6);
  EXPECT_EQ(billsInFlight(), 0);
}

TEST_F(MoneyPiles, APileKeepsItsLimitAndNeverOverflows) {
  MoneyPlaceController& limited = Pile("limited: true, capacity: 100", false);
  EXPECT_EQ(limited.AddMoney(70, false), 0);
  // AddMoney returns what did not fit: 70 + 70 - 100 = 40.
  EXPECT_EQ(limited.AddMoney(70, false), 40);
  EXPECT_EQ(limited.MoneyCount, 100);

  MoneyPlaceController& endless = Pile("", false);
  endless.AddMoney(INT32_MAX - 1, true);
  // The plain 32-bit sum would overflow here. The count stops at INT32_MAX instead.
  endless.AddMoney(INT32_MAX, true);
  EXPECT_EQ(endless.MoneyCount, INT32_MAX);
}

TEST_F(MoneyPiles, TheStacksShareTheBills) {
  MoneyPlaceController& pile = Pile("", false);
  // Bills are dealt evenly and the first stacks take the remainder: 14 over six stacks is 2 each
  // and one more for the first two. A stack stops at 30 bills, so 1000 shows only 180.
  const std::pair<int, std::vector<int>> cases[] = {
      {14, {3, 3, 2, 2, 2, 2}}, {1000, {30, 30, 30, 30, 30, 30}}, {2, {1, 1, 0, 0, 0, 0}}, {0, {0, 0, 0, 0, 0, 0}}};
  for (const auto& [money, bills] : cases) {
    // Empties the pile first, so that each case shows its own amount and not a running sum.
    pile.GetMoney(pile.MoneyCount);
    pile.AddMoney(money, false);
    RunSeconds(0.2);
    EXPECT_EQ(Bills(pile), bills) << money;
  }
}

TEST_F(MoneyPiles, ACountDownSpotWaitsASecondAndCompletesOnce) {
  Object& spot = Put("{Build: {text: Text}, Trigger: {radius: 1}, children: [{use: ui/text, name: Text}]}", true);
  const auto& label = spot.Find("Text")->Get<engine::Label>();
  spot.Get<Build>().Initialize(7, Say("done"));
  RunSeconds(0.9);
  EXPECT_EQ(label.Text(), "7");
  RunSeconds(2);
  EXPECT_EQ(label.Text(), "0");
  // The spot stays under the player after reaching 0, yet the callback is heard a single time.
  EXPECT_THAT(heard, ElementsAre("done"));
}

}  // namespace
}  // namespace pelmora

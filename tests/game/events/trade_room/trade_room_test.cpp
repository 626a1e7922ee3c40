#include <fmt/core.h>

#include <functional>

#include "framework/prices/number_text.h"
#include "framework/shell/camera_manager.h"
#include "game/simulation/storages/item_storage.h"
#include "tests/game/events/trade_room/trade_floor.h"

namespace pelmora {
namespace {

struct TradeRoom : TradeFloor {
  /// Through the doorway, as a player walks in: the room notices when the inner zone is left.
  void GoIn(const std::string& place) {
    Step("Exit");
    Step("Enter");
    Step(place);
  }

  Object& Shown(const std::string& path) { return stage->Find(path); }
  int RewardCoins() { return InCity("Trade Room/Reward Coins").Get<ItemStorage>().storage->TotalItemCount(); }
};

TEST(TradePriceRange, LiesAroundThePriceWidenedByThePushesAndWithinTheBounds) {
  const TradeEventInfo info{.MinCryptoPrice = 10, .MaxCryptoPrice = 100};
  const struct {
    int price, minRandom, maxRandom, low, high;
  } cases[] = {
      {12, 0, 0, 7, 17},     // no push
      {3, 4, 0, 1, 10},      // the low end stops at 1, the high one at the least price
      {50, 0, 3, 45, 58},    // three purchases in a row push it up
      {50, 2, 0, 43, 55},    // two sales push it down
      {98, 0, 4, 93, 100},   // the most price
      {300, 0, 0, 100, 100}  // far above: both at the most, which is then the only price
  };
  for (const auto& c : cases) {
    const TradePriceRange range = TradePriceRange::Around(c.price, c.minRandom, c.maxRandom, info);
    EXPECT_EQ(range.low, c.low) << c.price;
    EXPECT_EQ(range.high, c.high) << c.price;
  }
}

TEST_F(TradeRoom, TheFeeOfCoinsAndMoneyBecomesTheCapitalAndOpensTheGate) {
  Open();
  EXPECT_TRUE(InCity("Trade Room/Gate").IsActive());
  EXPECT_FALSE(InCity("Trade Room/Start").IsActive());
  EXPECT_EQ(Text("/City/Trade Room/Fee Money/Count"), "0/50");

  PayCoins(3);
  PayMoney(20);
  EXPECT_EQ(Text("/City/Trade Room/Fee Money/Count"), "20/50");
  EXPECT_TRUE(InCity("Trade Room/Gate").IsActive());
  PayMoney(30);
  EXPECT_FALSE(InCity("Trade Room/Gate").IsActive());
  EXPECT_FALSE(InCity("Trade Room/Fee Coins").IsActive());
  EXPECT_FALSE(InCity("Trade Room/Fee Money").IsActive());
  EXPECT_TRUE(InCity("Trade Room/Start").IsActive());
  EXPECT_EQ(Capital(), 50);
  EXPECT_EQ(Pile("Fee Money").MoneyCount, 0);
  Wait(0.3);
  EXPECT_EQ(Stock(), 3);
  EXPECT_EQ(Text("/City/Trade Room/Capital/Count"), "50");
  EXPECT_EQ(Room().price, 12);  // The city's lowest sale, with no Profit power.

  // The start spot offers the dialog, whose button starts the clock.
  Step("Start");
  EXPECT_TRUE(Shown("/Trade Start/Dialog").IsActive());
  Manager().StartEvent();
  EXPECT_FALSE(Shown("/Trade Start/Dialog").IsActive());
  EXPECT_FALSE(InCity("Trade Room/Start").IsActive());
  EXPECT_TRUE(Room().ActiveEvent);
  EXPECT_TRUE(Shown("/Canvas/Main/Hud/Trade Timer").IsActive());
  EXPECT_EQ(Text("/Canvas/Main/Hud/Trade Timer/Label"), TimeToString(10));
}

TEST_F(TradeRoom, BuyingStopsWithoutMoneyOrRoomAndItsPushResetsWhileItWaits) {
  Open("steady");
  StartTrading();
  Wait(0.3);
  Room().price = 10;
  Step("Buy");
  Wait(0.7);  // Purchases at once and every 0.2 s after: four so far.
  EXPECT_EQ(Capital(), 10);
  EXPECT_EQ(Room().maxRandom, 4);
  Wait(0.2);
  EXPECT_EQ(Capital(), 0);
  EXPECT_EQ(Room().maxRandom, 5);
  Wait(0.4);  // Nothing to pay with: the push is gone.
  EXPECT_EQ(Room().maxRandom, 0);
  EXPECT_EQ(Room().itemCombo, 0);
  EXPECT_EQ(Stock(), 8);
  EXPECT_EQ(Text("/City/Trade Room/Capital/Count"), "0");

  // A full stock buys nothing, and leaving the pad ends the routine.
  Step("Sell");
  Wait(0.3);
  EXPECT_EQ(Capital(), 20);
  Shelf("Stock").SetCapacity(Stock() + 1);
  Step("Buy");
  Wait(0.5);
  EXPECT_EQ(Capital(), 10);
  EXPECT_EQ(Stock(), Shelf("Stock").Capacity);
  Step("Start");
  EXPECT_EQ(Room().maxRandom, 0);
}

TEST_F(TradeRoom, SellingPushesThePriceDownAndStopsWhenTheStockIsGone) {
  Open("steady");
  PayCoins(3);
  PayMoney(50);
  Room().price = 15;
  // Before the start the pads do nothing.
  Step("Sell");
  Wait(0.5);
  EXPECT_EQ(Capital(), 50);

  Manager().StartEvent();
  Step("Start");
  Step("Sell");
  Wait(0.3);
  EXPECT_EQ(Capital(), 80);
  EXPECT_EQ(Room().minRandom, 2);
  Wait(0.3);
  EXPECT_EQ(Capital(), 95);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(Room().minRandom, 0);  // The routine has ended.
  Wait(1);
  EXPECT_EQ(Capital(), 95);
  EXPECT_EQ(Text("/City/Trade Room/Capital/Count"), "95");
}

TEST_F(TradeRoom, ThePriceWalksOnRealTimeWhileTheCounterWaitsForGameTime) {
  Open();
  StartTrading();
  Wait(3.5);
  const int64_t left = Manager().RemainingTime();
  EXPECT_EQ(left, 7);
  const auto walkedWithin = [&] {
    const auto& points = Chart().Points();
    int before = Chart().LastPrice();
    for (const ChartItem& point : points) {
      const TradePriceRange range = TradePriceRange::Around(before, 0, 0, *Room().tradeEventInfo);
      if (point.price < range.low || point.price >= range.high) return false;
      before = point.price;
    }
    return true;
  };
  EXPECT_EQ(Count(Chart().Points()), 3);
  EXPECT_TRUE(walkedWithin());
  EXPECT_EQ(Text("/Canvas/Trade/Panel/Line/Price/Label"), std::to_string(Room().price));

  Locate<TimeScaleManager>()->FalseTimeScale();
  const int lastBefore = Chart().LastPrice();
  const int newestBefore = Chart().Points().back().price;
  Wait(20);
  EXPECT_FALSE(Manager().IsCounting());
  EXPECT_EQ(Manager().RemainingTime(), left);
  EXPECT_TRUE(Room().ActiveEvent);
  EXPECT_TRUE(walkedWithin());
  EXPECT_TRUE(Chart().LastPrice() != lastBefore || Chart().Points().back().price != newestBefore);

  Locate<TimeScaleManager>()->TrueTimeScale();
  EXPECT_TRUE(Manager().IsCounting());
  Wait(7.5);
  EXPECT_FALSE(Room().ActiveEvent);
}

TEST_F(TradeRoom, TheEndMovesWhatIsLeftToTheRewardsAndWalksThePlayerOut) {
  Open("steady");
  StartTrading();
  Room().price = 10;
  GoIn("Buy");
  EXPECT_FALSE(Shown("/Canvas/Main/Hud").IsActive());
  EXPECT_TRUE(Shown("/Canvas/Trade").IsActive());
  EXPECT_TRUE(Locate<CameraManager>()->InRoom());
  Wait(0.3);  // Two purchases.
  Room().price = 20;
  Step("Sell");
  Wait(0.3);  // Two sales.
  Step("Start");
  EXPECT_EQ(Capital(), 50 - 2 * 10 + 2 * 20);
  EXPECT_EQ(Stock(), 3);
  const int64_t wallet = Money();

  // The time runs out with the player on the sell place, after three more sales.
  Room().price = 30;
  Step("Sell");
  Wait(10);
  EXPECT_FALSE(Room().ActiveEvent);
  EXPECT_EQ(Capital(), 0);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(Pile("Reward Money").MoneyCount, 70 + 3 * 30);
  EXPECT_EQ(RewardCoins(), 0);
  EXPECT_LT(glm::distance(Locate<Player>()->Self().Position(), InCity("Trade Room/Exit Place").Position()), 0.1f);
  EXPECT_TRUE(Shown("/Canvas/Main/Hud").IsActive());
  EXPECT_FALSE(Shown("/Canvas/Trade").IsActive());
  EXPECT_FALSE(Locate<CameraManager>()->InRoom());
  EXPECT_FALSE(Shown("/Canvas/Main/Hud/Trade Timer").IsActive());

  // The room is closed again, and the dialog tells what went in and what came out.
  EXPECT_TRUE(InCity("Trade Room/Gate").IsActive());
  EXPECT_TRUE(InCity("Trade Room/Fee Coins").IsActive());
  EXPECT_TRUE(InCity("Trade Room/Fee Money").IsActive());
  EXPECT_TRUE(Chart().Points().empty());
  EXPECT_TRUE(Shown("/Trade End/Dialog").IsActive());
  EXPECT_EQ(Text("/Trade End/Dialog/Panel/Before/Coins/Label"), "3");
  EXPECT_EQ(Text("/Trade End/Dialog/Panel/Before/Money/Label"), "50");
  EXPECT_EQ(Text("/Trade End/Dialog/Panel/After/Coins/Label"), "0");
  EXPECT_EQ(Text("/Trade End/Dialog/Panel/After/Money/Label"), "160");
  Shown("/Trade End").Get<EndTradeEventDialog>().OnClickCloseDialog();
  EXPECT_FALSE(Shown("/Trade End/Dialog").IsActive());

  StandOn("Trade Room/Reward Money");
  Wait(0.5);
  EXPECT_EQ(Money(), wallet + 160);
}

TEST_F(TradeRoom, ItsSignShowsTheCapitalShortAndItsEndDialogSetsThousandsApart) {
  Open("steady");
  StartTrading();
  Pile("Capital/Pile").AddMoney(12'450, false);
  Room().price = 1'500;
  GoIn("Sell");
  Wait(0.1);  // One sale.
  EXPECT_EQ(Capital(), 14'000);
  EXPECT_EQ(Text("/City/Trade Room/Capital/Count"), "14K");

  Shown("/Trade End").Get<EndTradeEventDialog>().Show(1'250, 3'400'000, 0, 98'765'000);
  const std::pair<const char*, const char*> lines[] = {
      {"Before/Coins", "1,250"}, {"Before/Money", "3,400,000"}, {"After/Coins", "0"}, {"After/Money", "98,765,000"}};
  for (const auto& [line, text] : lines) EXPECT_EQ(Text(fmt::format("/Trade End/Dialog/Panel/{}/Label", line)), text);
}

TEST_F(TradeRoom, TheRewardsAreKeptAcrossARestartUntilTheyAreCollected) {
  Open("steady");
  StartTrading();
  Room().price = 10;
  Step("Buy");
  Wait(0.3);
  Step("Start");
  Wait(10);
  ASSERT_EQ(Pile("Reward Money").MoneyCount, 30);
  Wait(1);
  ASSERT_EQ(RewardCoins(), 5);

  stage->world.Quit();
  Boot();
  Enter("Trade Floor");
  EXPECT_EQ(Pile("Reward Money").MoneyCount, 30);
  EXPECT_EQ(RewardCoins(), 5);
  EXPECT_TRUE(InCity("Trade Room/Gate").IsActive());
  EXPECT_EQ(Capital(), 0);
}

// The save that each end writes holds the stake as rewards, while the trade goes on until the end comes.
TEST_F(TradeRoom, AGameThatEndsMidTradeOrMidFeeKeepsWhatWasPaidInAsRewards) {
  const struct {
    const char* name;
    std::function<void()> end;
    bool restarts;
  } cases[] = {
      {"a quit", [&] { stage->world.Quit(); }, true},
      {"a pause and a crash", [&] { stage->world.SetPaused(true); }, true},
      {"a city change", [] {}, false},
  };
  for (const auto& [name, end, restarts] : cases) {
    const auto endAndComeBack = [&] {
      end();
      if (restarts) Boot();
      Enter("Trade Floor");
    };
    device = {};
    Open("steady");
    StartTrading();
    Room().price = 10;
    Step("Buy");
    Wait(0.3);  // Two purchases: 30 and 5 coins.
    endAndComeBack();
    EXPECT_EQ(Pile("Reward Money").MoneyCount, 30) << name;
    EXPECT_EQ(RewardCoins(), 5) << name;
    EXPECT_FALSE(Room().ActiveEvent) << name;
    EXPECT_TRUE(InCity("Trade Room/Gate").IsActive()) << name;
    EXPECT_EQ(Capital(), 0) << name;

    // Part of a fee comes back too.
    PayCoins(2);
    PayMoney(20);
    endAndComeBack();
    EXPECT_EQ(Pile("Reward Money").MoneyCount, 50) << name;
    EXPECT_EQ(RewardCoins(), 7) << name;
    EXPECT_EQ(Pile("Fee Money").MoneyCount, 0) << name;
    EXPECT_EQ(Shelf("Fee Coins").TotalItemCount(), 0) << name;
  }
}

TEST_F(TradeRoom, TheExtraRewardMovesTheCapitalTimesXToTheMoneyFeeSpot) {
  Open("steady");
  PayCoins(3);
  PayMoney(50);
  Room().TransferReward(1);
  EXPECT_EQ(Capital(), 0);
  EXPECT_EQ(Pile("Fee Money").MoneyCount, 50);

  // The spot holds no more than the fee.
  Pile("Fee Money").GetMoney(50);
  Pile("Capital/Pile").AddMoney(20, false);
  Room().TransferReward(2);
  EXPECT_EQ(Pile("Fee Money").MoneyCount, 40);
  EXPECT_EQ(Capital(), 0);
}

}  // namespace
}  // namespace pelmora

/*
 * Plays the shipped game scene and checks the wallet's balances and events, and what a reload
 * keeps. Tests of older or damaged saves store their records before Play, because the load is what
 * reads them. A second Play leaves the scene and loads it again, so the balance has to pass
 * through the save.
 */
#include "framework/progress/game_data_loader.h"
#include "game/progression/shop/shop_manager.h"
#include "tests/game/money/wallet_stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using TheWallet = test::WalletStage;

TEST_F(TheWallet, SpendsOnlyWhatItHasAndTellsOfEachChange) {
  Play();
  Wallet().OnChangeProperty.Add(this, [this] { heard.push_back("change"); });
  Wallet().OnAddProperty.Add(this, [this] { heard.push_back("add"); });
  Wallet().OnUseProperty.Add(this, [this] { heard.push_back("use"); });

  EXPECT_TRUE(Wallet().UseProperty(PropertyType::Money, 0));
  // The amount counts by its size, so -50 earns 50. This and the spending of 0 raise two events
  // each, and the three refusals below raise none.
  Earn(-50);
  EXPECT_FALSE(Wallet().UseProperty(PropertyType::Money, 51));
  EXPECT_FALSE(Wallet().UseProperty(PropertyType::Money, -51)) << "a negative count must not overdraw";
  EXPECT_FALSE(Wallet().UseProperty(PropertyType::EnGem, 1));
  EXPECT_EQ(Money(), 50);
  EXPECT_THAT(heard, ElementsAre("change", "use", "change", "add"));
}

TEST_F(TheWallet, KeepsMoneyBeyond32BitsAndGemsAcrossScenes) {
  Play();
  Earn(INT32_MAX);
  // The size of INT32_MIN does not fit an int: 2147483647 + 2147483648 = 4294967295, which is
  // UINT32_MAX.
  Earn(INT32_MIN);
  Wallet().AddProperty(PropertyType::EnGem, 7);
  Play();
  EXPECT_EQ(Money(), UINT32_MAX);
  EXPECT_EQ(Gems(), 7);
}

TEST_F(TheWallet, ConvertsAnOlderSaveOnceByTheOrderOfItsCities) {
  Store("GAME_DATA", R"({"activeCityId": 0, "mapData": [{"id": 2}, {"id": 0}]})");
  // Balances go by position in mapData: 70 to city 2 and 30 to the active city 0. No city stands
  // third, so 999 goes nowhere.
  Store("PLAYER_PROPERTIES", "[70, 30, 999]");
  Play();
  EXPECT_EQ(Money(), 30);
  EXPECT_EQ(SaveManager::Load<PropertiesManager::PropertyData>("PLAYER_PROPERTIES2").money, 70);
  EXPECT_FALSE(SaveManager::KeyExists("PLAYER_PROPERTIES1"));

  // A second conversion would put the balance back to 30.
  Earn(5);
  Play();
  EXPECT_EQ(Money(), 35);
}

TEST_F(TheWallet, TakesANegativeSavedBalanceAsNothing) {
  Store("CONVERTED_PROPERIES", "true");
  Store("PLAYER_PROPERTIES0", R"({"id": 0, "money": -40})");
  Store("PLAYER_PROPERTIES_MAIN", R"({"2": -3})");
  Play();
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(Gems(), 0);
}

TEST_F(TheWallet, IsChargedByTheKindOfPrice) {
  Play();
  Earn(100);
  Wallet().AddProperty(PropertyType::EnGem, 4);
  ShopManager& shop = *Locate<ShopManager>();

  // The cases share one wallet, so their order matters: 100 - 60 leaves 40 money and 4 - 4 leaves
  // no gems. An Ad price can be bought, yet neither callback runs within the call.
  const struct {
    ProductCost cost;
    bool canBuy;
    std::vector<std::string> answer;
  } cases[] = {
      {{CostType::Money, 101}, false, {"failed"}},
      {{CostType::Money, 60}, true, {"paid"}},
      {{CostType::Gem, 5}, false, {"failed"}},
      {{CostType::Gem, 4}, true, {"paid"}},
      {{CostType::VantrelCoin, 1}, false, {"failed"}},
      {{CostType::Free, 9}, true, {"paid"}},
      {{CostType::Ad, 9}, true, {}},
      {{CostType::RealBuy, 9}, true, {"failed"}},
  };
  for (const auto& [cost, canBuy, answer] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(cost.costType), cost.price));
    EXPECT_EQ(shop.CanBuy(cost), canBuy);
    shop.PurchaseItem(cost.costType, cost.price, Say("paid"), Say("failed"));
    EXPECT_EQ(std::exchange(heard, {}), answer);
  }
  EXPECT_EQ(Money(), 40);
  EXPECT_EQ(Gems(), 0);
  EXPECT_THROW(shop.CanBuy(CostType::Free, -1), std::invalid_argument);
}

}  // namespace
}  // namespace pelmora

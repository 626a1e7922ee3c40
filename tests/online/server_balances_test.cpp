/*
 * These tests pin down who keeps gems and brand coins when LocalIp's iran flag is set: the shop
 * reads and compares the account's figures, and the wallet on the device is left alone. The
 * fixture fills the account, then each test feeds answers through the test server. Figures in
 * those answers replace the account's, and the first test follows them as far as the counters on
 * screen.
 */
#include "engine/ui/label.h"
#include "framework/actions/game_actions_manager.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

/// The server-bound edition, whose gems and brand coins the server keeps.
struct ServerBalances : test::OnlineStage {
  ServerBalances() {
    // Set before Play, so that whatever starts there already sees this edition.
    ServerManager::LocalIp->iran = true;
    Play();
    account.gem = 12;
    account.starCoins = 40;
    shop = Locate<ShopManager>();
  }

  PlayerServerData& account = *ServerManager::PlayerServerData;
  Ref<ShopManager> shop;
};

TEST_F(ServerBalances, AreOnlyComparedHereAndTheirCountersFollowTheAccount) {
  // The wallet holds 100 and the account 12, so a shop that read the device would report 100 and
  // let 13 be spent.
  Wallet().AddProperty(PropertyType::EnGem, 100);
  EXPECT_EQ(shop->Balance(CostType::Gem), 12);
  EXPECT_EQ(shop->Balance(CostType::VantrelCoin), 40);
  EXPECT_TRUE(shop->CanBuy(CostType::Gem, 12));
  EXPECT_FALSE(shop->CanBuy(CostType::Gem, 13));

  shop->PurchaseItem(CostType::Gem, 10, Say("paid"), Say("short"));
  shop->PurchaseItem(CostType::VantrelCoin, 41, Say("paid"), Say("short"));
  EXPECT_THAT(heard, testing::ElementsAre("paid", "short"));
  EXPECT_EQ(Gems(), 100);  // Nothing is taken from the device: the caller has the server charge it.
  EXPECT_EQ(account.gem, 12);

  server.AnswerWith({.body = R"({"success": true, "gem": 30, "starCoins": 1500})"});
  Locate<ServerManager>()->PlayerUpdateData();
  Await();
  EXPECT_EQ(Find<engine::Label>("/Canvas/Counters/Gems/Label").Text(), "30");
  EXPECT_EQ(Find<engine::Label>("/Canvas/Counters/Brand Coins/Label").Text(), "1.5K");
}

TEST_F(ServerBalances, ALevelsGemsArePaidOnceTheServerHasAddedThem) {
  static PlayerLevelInfo table{.XpRequired = {3, 9}};
  static LevelUpRewardInfo rewards;
  rewards.rewardData = {{{RewardType::Gem, PropertyType::None, 5}, {}}};
  Locate<CityController>()->playerLevelInfo = Asset(&table);
  Locate<CityController>()->levelUpRewardInfo = Asset(&rewards);
  const Ref<PlayerLevelManager> levels = Locate<PlayerLevelManager>();
  levels->Initialize();
  levels->PLayerXp = 0;
  // From 0, 3 points reach the first entry of XpRequired exactly. Without a level gained there is
  // no reward to test below.
  ASSERT_TRUE(levels->AddXp(3));

  server.AnswerWith({.body = R"({"success": false, "errorCode": 2})"});
  levels->GiveTheRewards(Say("paid"), Say("refused"), false);
  RunSeconds(0.3);
  EXPECT_THAT(heard, testing::ElementsAre("refused"));
  EXPECT_TRUE(Locate<GameActionsManager>()->IsActive());  // The dialog stays, to be tried again.

  server.AnswerWith({.body = R"({"success": true, "gem": 17})"});
  // Two calls go out before the answer, yet one payment may follow. The 17 is the account's 12
  // plus the reward of 5, taken from the server's figure.
  levels->GiveTheRewards(Say("paid"), Say("refused"), false);
  levels->GiveTheRewards(Say("paid"), Say("refused"), false);
  RunSeconds(0.3);
  EXPECT_THAT(server.Take().back().path, testing::EndsWith("PlayerEarnedGem.php"));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "paid"), 1);
  EXPECT_EQ(account.gem, 17);
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(Locate<GameActionsManager>()->IsActive());
}

}  // namespace
}  // namespace pelmora

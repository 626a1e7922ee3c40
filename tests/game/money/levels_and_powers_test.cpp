/*
 * Tests what the player gains besides money: levels from experience, upgrade powers and skins,
 * each in a game started by Play. The Levels tests replace the game's tables with small ones and
 * follow a gain from AddXp through the action queue and the dialog to the wallet. The Powers tests
 * put saved data or assets in place before Play, change something, and in some cases call Play
 * again to see what was kept. Profit is where the parts meet, since both an upgrade and a worn
 * skin raise it.
 */
#include "engine/ui/label.h"
#include "framework/saves/save_manager.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/level/level_up_dialog.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/player_skins/player_skin_manager.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/money/money_manager.h"
#include "tests/game/money/wallet_stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

// Replaces the level and reward tables after Play, then initializes the level manager again so
// that it works with them. Both tables are static because the controller is given their addresses:
// ordinary members would be destroyed before the WalletStage base.
struct Levels : test::WalletStage {
  /// Thresholds of 3, 9 and 18, with 50 money and then 5 gems as rewards.
  Levels() {
    Play();
    table.XpRequired = {3, 9, 18};
    rewards.rewardData = {{{RewardType::Property, PropertyType::Money, 50}, {}},
                          {{RewardType::Gem, PropertyType::None, 5}, {}}};
    Locate<CityController>()->playerLevelInfo = Asset(&table);
    Locate<CityController>()->levelUpRewardInfo = Asset(&rewards);
    levels = Locate<PlayerLevelManager>();
    levels->Initialize();
    levels->OnLevelUp.Add(Say("level"));
    levels->OnAddXp.Add(Say("xp"));
  }

  static inline PlayerLevelInfo table;
  static inline LevelUpRewardInfo rewards;
  Ref<PlayerLevelManager> levels;
};

// Experience adds up to 3, 6 and 9, so the first and third gains cross a threshold. AddXp tells
// this at once, although the cut scene holds back the rewards. Both levels are reached before the
// first claim, so a reward looked up by the current level would pay the gems twice and the 50
// money never.
TEST_F(Levels, GainsThatWaitInTheQueueEachKeepTheirOwnReward) {
  SaveManager::Save(SaveManager::PlayerRating, true);  // The request for a rating would take the queue after them.
  GameActionReference cutScene(GameActionType::CutScene);
  Locate<GameActionsManager>()->AddGameAction(cutScene, true);
  EXPECT_TRUE(levels->AddXp(3));
  EXPECT_FALSE(levels->AddXp(3));
  EXPECT_TRUE(levels->AddXp(3));
  EXPECT_EQ(Money(), 0);

  cutScene.End();
  EXPECT_THAT(heard, ElementsAre("level"));  // Its dialog holds the queue until the reward is claimed.
  Find<LevelUpDialog>("/Level Up/Dialog").EarnRewards();
  // The first claim lets the waiting "xp" and the second "level" through. Their order is left
  // open.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("level", "xp", "level"));
  EXPECT_EQ(Money(), 50);
  EXPECT_EQ(Gems(), 0);
  Find<LevelUpDialog>("/Level Up/Dialog").EarnRewards();
  // Both rewards are claimed by now, so the second callback runs and the balances stay as they
  // are.
  levels->GiveTheRewards(Say("paid again"), Say("nothing to pay"), false);
  EXPECT_EQ(heard.back(), "nothing to pay");
  EXPECT_EQ(Money(), 50);
  EXPECT_EQ(Gems(), 5);
  EXPECT_FALSE(Locate<GameActionsManager>()->IsActive());
}

TEST_F(Levels, TheLastThresholdIsNoLevelUp) {
  // Three short of the last threshold. Reaching 18 makes the level 3 and the maximum, but is
  // announced as plain "xp" and brings no dialog.
  levels->PLayerXp = 15;
  EXPECT_FALSE(levels->AddXp(3));
  EXPECT_TRUE(levels->MaxLevel());
  EXPECT_EQ(levels->GetPlayerLevel(), 3);
  EXPECT_THAT(heard, ElementsAre("xp"));
}

using Powers = test::WalletStage;

TEST_F(Powers, StayWithinTheirTablesAndAreSaved) {
  // Level 99 lies beyond the speed table. The power read from it is that of the table's last
  // entry.
  Store("GAME_DATA", R"({"mapData": [{"id": 0, "upgradeLevels": [{"upgradeType": 1, "level": 99}]}]})");
  Play();
  const auto speeds = Locate<UpgradePowerManager>()->GetUpgradeInfo(UpgradeType::PlayerSpeed)->UpgradeLevelInfos;
  EXPECT_EQ(Locate<UpgradePowerManager>()->GetUpgradePower(UpgradeType::PlayerSpeed), speeds.back().Amount);

  // Levels count from 0, so the upgrades stop at the table's size less one. The second Play shows
  // that the level was saved and the profit applied again on loading.
  for (int i = 0; i < 50; ++i) Locate<UpgradePowerManager>()->UpgradePower(UpgradeType::Profit);
  Play();
  const auto profits = Locate<UpgradePowerManager>()->GetUpgradeInfo(UpgradeType::Profit)->UpgradeLevelInfos;
  EXPECT_EQ(Locate<UpgradePowerManager>()->GetUpgradeLevel(UpgradeType::Profit).level, Count(profits) - 1);
  EXPECT_EQ(Locate<MoneyManager>()->profit, profits.back().Amount);
}

TEST_F(Powers, EveryCounterShowsItsPriceWithTheProfitAddedAtOnce) {
  Play();
  const auto prices = [] {
    std::vector<std::string> shown;
    for (const char* counter : {"Counter/Price/Label", "Counter 2/Price/Label"}) {
      shown.push_back(Locate<CityController>()->Self().Find(counter)->Get<engine::Label>().Text());
    }
    return shown;
  };
  EXPECT_THAT(prices(), ElementsAre("8", "8"));  // The least a sale pays, and no profit at the first level.
  Locate<UpgradePowerManager>()->UpgradePower(UpgradeType::Profit);
  // No frame runs between the upgrade and this reading, so the labels must change within the call.
  // The first upgrade adds 2 to the 8.
  EXPECT_THAT(prices(), ElementsAre("10", "10"));
}

TEST_F(Powers, AWornSkinAddsItsBonusAndAnUnknownOneGivesWayToTheFirst) {
  // The banker takes over the coach's entries and replaces the ID and the bonus.
  assets.AddFile("player_skins.yaml", R"(
all: {PlayerSkinInfoArray: [player_skins/coach, player_skins/banker]}
coach: {ID: 0, Icon: icons/shirt, SkinTemplate: {use: models/figure, with: {graph: animators/carrier}}}
banker: {use: player_skins/coach, ID: 4, upgradeType: Profit, PowerAmount: 2}
)");
  Store("PLAYER_SKINS_DATA", R"([{"id": 77, "active": true, "purchased": true}])");
  Play();
  EXPECT_EQ(Locate<PlayerSkinManager>()->GetActiveSkin()->ID, 0);
  // The fallback to skin 0 leaves the saved record of the unknown skin 77 as it was.
  EXPECT_TRUE(Locate<PlayerSkinManager>()->GetSkinData(77)->purchased);
  EXPECT_FALSE(Locate<PlayerSkinManager>()->GetSkinData(4)->purchased);

  Locate<PlayerSkinManager>()->ChangePlayerSkin(4);
  EXPECT_EQ(Locate<MoneyManager>()->profit, 2);
  Play();
  EXPECT_EQ(SaveManager::Load<int>("PLAYER_SKIN_ID"), 4);
  EXPECT_EQ(Locate<PlayerSkinManager>()->GetSkinPower(UpgradeType::Profit), 2);
  // A skin's bonus counts only for its own upgrade type, so other types get 0 from it.
  EXPECT_EQ(Locate<PlayerSkinManager>()->GetSkinPower(UpgradeType::PlayerSpeed), 0);
}

}  // namespace
}  // namespace pelmora

/*
 * Drives the upgrade dialog's speed row, first with balances held on the device and then with a
 * scripted server that does the charging. Both fixtures swap the speed table in the power manager
 * for a short one loaded from YAML before the dialog opens, so each price is known. A purchase
 * goes from the row's button through the wallet or the server to the level, and a shortfall goes
 * to the not-enough dialog instead. The last test reads the saved game back from storage to see
 * that a charged level was written.
 */
#include "engine/ui/label.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/progress/saved_game_data.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/upgrades/upgrade_power_dialog.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "online/server/server_manager.h"
#include "tests/game/simulation/yard.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using UpgradeDialog = Yard;

// An entry's cost is the price of leaving it: 100 money moves the power from 1 to 2, the free step
// to 3, and 4 gems to 4. The last entry's price of 1 is never charged, because the row then shows
// its Max mark and hides the button.
TEST_F(UpgradeDialog, SellsEachLevelForItsOwnCurrencyUntilTheLast) {
  assets.AddFile("speeds.yaml", R"(
upgradeType: PlayerSpeed
UpgradeLevelInfos:
  - {Amount: 1, productCost: {costType: Money, price: 100}}
  - {Amount: 2, productCost: {costType: Free}}
  - {Amount: 3, productCost: {costType: Gem, price: 4}}
  - {Amount: 4, productCost: {costType: Money, price: 1}}
)");
  const Ref<UpgradePowerManager> powers = Locate<UpgradePowerManager>();
  const Ref<PropertiesManager> wallet = Locate<PropertiesManager>();
  // The existing speed table goes first, so that the manager holds one entry for this type and the
  // lookup can find no other.
  std::erase(powers->upgradeInfos, powers->GetUpgradeInfo(UpgradeType::PlayerSpeed));
  powers->upgradeInfos.push_back(assets.Load<UpgradePowerInfo>("speeds"));
  // The opening gem balance is kept because it need not be zero; the 4 gems added later must be
  // exactly what the third purchase takes.
  const int64_t gems = wallet->GetProperty(PropertyType::EnGem);
  wallet->AddProperty(PropertyType::Money, 99);
  Find<UpgradePowerDialog>("/Player Upgrades").OpenDialog();
  RunSeconds(1);

  Object& row = Find("/Player Upgrades/Dialog/Panel/PlayerSpeed");
  const auto& price = row.Find("Buy/Label")->Get<engine::Label>();
  // Taps through the finger as a player would, then gives the press two frames to take effect. It
  // returns the resulting power, so an unchanged number means that the purchase did not happen.
  const auto buy = [&] {
    finger.Tap(*row.Find("Buy"));
    RunFrames(2);
    return powers->GetUpgradePower(UpgradeType::PlayerSpeed);
  };

  // The green channel tells whether the price can be paid: 0 at 99 money against a price of 100,
  // and 1 once the balance reaches 100.
  EXPECT_EQ(price.color.g, 0);
  EXPECT_EQ(buy(), 1);
  // Nothing is taken, and the not-enough dialog offers a way back to play, which closes this dialog too.
  EXPECT_EQ(wallet->GetProperty(PropertyType::Money), 99);
  ASSERT_TRUE(Locate<NotEnoughItem_Dialog>()->IsOpen());
  Locate<NotEnoughItem_Dialog>()->OnClickGamePlay();
  EXPECT_FALSE(Find<UpgradePowerDialog>("/Player Upgrades").IsActive());
  Find<UpgradePowerDialog>("/Player Upgrades").OpenDialog();
  RunFrames(1);
  // No frame runs between this gain and the colour check, so the open row has to follow the wallet
  // at once.
  wallet->AddProperty(PropertyType::Money, 1);
  EXPECT_EQ(price.color.g, 1);
  EXPECT_EQ(buy(), 2);
  EXPECT_EQ(wallet->GetProperty(PropertyType::Money), 0);

  EXPECT_TRUE(row.Find("Buy/Free")->IsActiveInScene());
  EXPECT_EQ(buy(), 3);

  wallet->AddProperty(PropertyType::EnGem, 4);
  EXPECT_TRUE(row.Find("Buy/Gem")->IsActiveInScene());
  EXPECT_EQ(buy(), 4);
  EXPECT_EQ(wallet->GetProperty(PropertyType::EnGem), gems);
  EXPECT_TRUE(row.Find("Max")->IsActive());
  EXPECT_FALSE(row.Find("Buy")->IsActive());
}

/// The server-bound edition, whose server keeps the gems and the brand coins, on a scripted server.
struct ServerUpgrades : test::OnlineStage {
  // The edition flag is set before Play(), and the table is swapped before the dialog opens, so
  // neither is changed under a running dialog.
  ServerUpgrades() {
    ServerManager::LocalIp->iran = true;
    Play();
    assets.AddFile("dear_speeds.yaml", R"(
upgradeType: PlayerSpeed
UpgradeLevelInfos:
  - {Amount: 1, productCost: {costType: Gem, price: 10}}
  - {Amount: 2, productCost: {costType: VantrelCoin, price: 300}}
  - {Amount: 3}
)");
    const Ref<UpgradePowerManager> powers = Locate<UpgradePowerManager>();
    std::erase(powers->upgradeInfos, powers->GetUpgradeInfo(UpgradeType::PlayerSpeed));
    powers->upgradeInfos.push_back(assets.Load<UpgradePowerInfo>("dear_speeds"));
    Find<UpgradePowerDialog>("/Player Upgrades").OpenDialog();
  }

  /// Presses the speed row's buy button, with the server answering so.
  void Buy(std::string answer) {
    // The answer is scripted before the press, since the request it belongs to is made by the
    // press itself; Await() then lets the exchange finish.
    server.AnswerWith({.body = std::move(answer)});
    Find<UpgradePowerReference>("/Player Upgrades/Dialog/Panel/PlayerSpeed").OnClickUpgrade();
    Await();
  }

  int Level() { return Locate<UpgradePowerManager>()->GetUpgradeLevel(UpgradeType::PlayerSpeed).level; }

  // This reference is bound before the constructor's body runs, so it is of use only while Play()
  // keeps the same account object.
  PlayerServerData& account = *ServerManager::PlayerServerData;
};

TEST_F(ServerUpgrades, RiseOnlyOnceTheServerHasChargedAndItsRefusalIsANotEnough) {
  const Ref<NotEnoughItem_Dialog> notEnough = Locate<NotEnoughItem_Dialog>();
  // Too few on the device's copy: the server is not asked.
  account.gem = 9;
  Buy("{}");
  EXPECT_TRUE(server.Take().empty());
  EXPECT_TRUE(notEnough->IsOpen());
  notEnough->OnClickClose();

  // Enough on the copy, but the server finds too few: nothing rises, and the dialog tells the player.
  account.gem = 10;
  Buy(R"({"success": false, "errorCode": 6})");
  EXPECT_THAT(server.Take().back().path, testing::HasSubstr("ActivateSpecialItems"));
  EXPECT_EQ(Level(), 0);
  EXPECT_TRUE(notEnough->IsOpen());
  EXPECT_EQ(Find<engine::Label>("/Not Enough/Dialog/Panel/Balance/Name").Text(), "Gems");
  notEnough->OnClickGamePlay();
  EXPECT_FALSE(Find<UpgradePowerDialog>("/Player Upgrades").IsActive());

  Find<UpgradePowerDialog>("/Player Upgrades").OpenDialog();
  // The balances in the answer also set up the next purchase: 300 coins are just enough for its
  // price, so that request passes the device's own check and reaches the server.
  Buy(R"({"success": true, "gem": 0, "starCoins": 300})");
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(account.gem, 0);
  EXPECT_FALSE(notEnough->IsOpen());

  // Brand coins alike.
  Buy(R"({"success": false, "errorCode": 6})");
  EXPECT_EQ(Level(), 1);
  EXPECT_TRUE(notEnough->IsOpen());
  EXPECT_EQ(Find<engine::Label>("/Not Enough/Dialog/Panel/Balance/Count/Label").Text(), "300");
  notEnough->OnClickClose();
  Buy(R"({"success": true, "gem": 0, "starCoins": 0})");
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(account.starCoins, 0);
}

// Nothing here asks for a save between the purchase and the load, so the level can be in storage
// only if the purchase itself wrote it.
TEST_F(ServerUpgrades, ALevelTheServerHasChargedForIsSavedAtOnce) {
  account.gem = 10;
  Buy(R"({"success": true, "gem": 0, "starCoins": 0})");
  ASSERT_EQ(Level(), 1);
  const GameData saved = LoadGameData(GameDataLoader::ActiveCityId());
  const auto& levels = saved.mapData.at(0)->upgradeLevels;
  const auto speed = std::ranges::find(levels, UpgradeType::PlayerSpeed, &UpgradeLevel::upgradeType);
  ASSERT_NE(speed, levels.end());
  EXPECT_EQ(speed->level, 1);
}

}  // namespace
}  // namespace pelmora

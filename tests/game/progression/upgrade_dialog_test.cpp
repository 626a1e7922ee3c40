#include "engine/ui/label.h"
#include "framework/progress/properties_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/upgrades/upgrade_power_dialog.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "tests/game/simulation/yard.h"

namespace pelmora {
namespace {

using UpgradeDialog = Yard;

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
  std::erase(powers->upgradeInfos, powers->GetUpgradeInfo(UpgradeType::PlayerSpeed));
  powers->upgradeInfos.push_back(assets.Load<UpgradePowerInfo>("speeds"));
  const int64_t gems = wallet->GetProperty(PropertyType::EnGem);
  wallet->AddProperty(PropertyType::Money, 99);
  Find<UpgradePowerDialog>("/Player Upgrades").OpenDialog();
  RunSeconds(1);

  Object& row = Find("/Player Upgrades/Dialog/Panel/PlayerSpeed");
  const auto& price = row.Find("Buy/Label")->Get<engine::Label>();
  const auto buy = [&] {
    finger.Tap(*row.Find("Buy"));
    RunFrames(2);
    return powers->GetUpgradePower(UpgradeType::PlayerSpeed);
  };

  EXPECT_EQ(price.color.g, 0);
  EXPECT_EQ(buy(), 1);
  // Nothing is taken, and the not-enough dialog offers a way back to play, which closes this dialog too.
  EXPECT_EQ(wallet->GetProperty(PropertyType::Money), 99);
  ASSERT_TRUE(Locate<NotEnoughItem_Dialog>()->IsOpen());
  Locate<NotEnoughItem_Dialog>()->OnClickGamePlay();
  EXPECT_FALSE(Find<UpgradePowerDialog>("/Player Upgrades").IsActive());
  Find<UpgradePowerDialog>("/Player Upgrades").OpenDialog();
  RunFrames(1);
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

}  // namespace
}  // namespace pelmora

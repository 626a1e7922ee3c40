#include <limits>

#include "engine/ui/label.h"
#include "framework/actions/game_actions_manager.h"
#include "framework/toasts/toast_manager.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/player_bag.h"
#include "game/simulation/storages/storage.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "online/brand_coins/vantrel_dialog.h"
#include "online/brand_coins/vantrel_item_reference.h"
#include "online/brand_coins/vantrel_place_controller.h"
#include "online/brand_coins/vantrel_place_manager.h"
#include "online/brand_coins/vantrel_power_manager.h"
#include "online/brand_coins/vantrel_power_upgrade_dialog.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

constexpr const char* kRoom = "/Neighbourhood/Exchange Room";

/// The game scene of the region-bound edition, whose account the tests set as an answer would.
struct BrandCoins : test::OnlineStage {
  BrandCoins() {
    ServerManager::LocalIp->iran = true;
    Play();
  }

  static PlayerServerData& Account() { return *ServerManager::PlayerServerData; }
  static VantrelPowerManager& Powers() { return *Locate<VantrelPowerManager>(); }
  static void Loaded() { Locate<ServerManager>()->OnPlayerDataLoaded.Raise(); }
  std::string Text(std::string_view path) { return std::string(Find<engine::Label>(path).Text()); }
  void Answer(std::string body) { server.AnswerWith({.body = std::move(body)}); }

  /// Levels 1, the pool of 100 refilling by 25, 10 brand coins a coin item; the next levels cost money.
  static void Powers(int64_t fill) {
    PlayerServerData& account = Account();
    account.pointsCapacityLv = account.pointsFillSpeedLv = account.pointsPerCryptoLv = 1;
    account.pointsCapacity = 100;
    account.pointsFillSpeed = 25;
    account.pointsPerCrypto = 10;
    account.currentPointsFill = fill;
    account.nextPointsCapacityPrice = {500, "money"};
    account.nextPointsFillSpeedPrice = {800, "money"};
    account.nextPointsPerCryptoPrice = {1000, "money"};
    Loaded();
  }
};

TEST(YieldPerItem, GrowsWithTheCityAndNeverWraps) {
  constexpr int64_t kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  const struct {
    int64_t perCrypto;
    int bonus, city;
    int64_t yield;
  } cases[] = {
      {5, 2, 0, 5},
      {5, 2, 2, 9},
      {int64_t{1} << 40, 0, 0, kMost},
      {kMost, kMost, 1000, kMost},
      {0, std::numeric_limits<int>::min(), 1000, kLeast},
  };
  for (const auto& c : cases) EXPECT_EQ(YieldPerItem(c.perCrypto, c.bonus, c.city), c.yield) << c.perCrypto;
}

TEST_F(BrandCoins, TheAccountBecomesThreeRecordsPricedInTheirCurrencies) {
  Account().nextPointsFillSpeedPrice = {6000, "gems"};
  Account().nextPointsPerCryptoPrice = {2000, "starCoin"};
  Account().nextPointsCapacityPrice = {0, ""};
  Account().pointsPerCryptoLv = 3;
  Account().pointsPerCrypto = 7;
  Loaded();
  const VantrelPowerData score = Powers().GetVantrelPowerData(VanrelPowerType::Score);
  EXPECT_EQ(score.levelIndex, 3);
  EXPECT_EQ(score.currentAmount, 7);
  EXPECT_EQ(score.costType, CostType::VantrelCoin);
  EXPECT_EQ(score.upgradePrice, 2000);
  EXPECT_EQ(Powers().GetVantrelPowerData(VanrelPowerType::MamaFillingAmount).costType, CostType::Free);

  // The rows follow: a top level shows as such, and a price in no currency shows without an icon.
  Find<VantrelDialog>("/Brand Powers").OpenDialog();
  EXPECT_TRUE(Find("/Brand Powers/Dialog/Panel/ManaCapacity/Max").IsActiveInScene());
  EXPECT_FALSE(Find("/Brand Powers/Dialog/Panel/ManaCapacity/Buy").IsActiveInScene());
  EXPECT_TRUE(Find("/Brand Powers/Dialog/Panel/Score/Buy/Coin").IsActiveInScene());
  EXPECT_FALSE(Find("/Brand Powers/Dialog/Panel/MamaFillingAmount/Buy/Coin").IsActive());
  EXPECT_FALSE(Find("/Brand Powers/Dialog/Panel/MamaFillingAmount/Buy/Icon").IsActive());
  EXPECT_EQ(Text("/Brand Powers/Dialog/Panel/Score/Body/Level/Count"), "3");
}

TEST_F(BrandCoins, ThePoolRefillsOnceASecondUpToItsCapacity) {
  std::vector<int64_t> fills;
  Powers().OnUpdateManaAmount.Add(this, [&fills](int64_t fill) { fills.push_back(fill); });
  // Starting the count adds a step at once; the next fills up, and the one after that stops the count.
  Powers(40);
  EXPECT_EQ(Account().currentPointsFill, 65);
  RunSeconds(1.05);
  EXPECT_EQ(Account().currentPointsFill, 90);
  RunSeconds(1);
  EXPECT_EQ(Account().currentPointsFill, 100);
  RunSeconds(3);
  EXPECT_EQ(fills, (std::vector<int64_t>{65, 65, 90, 100}));
  EXPECT_TRUE(Powers().ManaIsFull());
  // An answer that empties the pool starts the count again.
  Account().currentPointsFill = 0;
  Loaded();
  EXPECT_EQ(Account().currentPointsFill, 25);
}

TEST_F(BrandCoins, AMoneyUpgradeTakesTheMoneyOnlyOnceTheServerHasAcceptedIt) {
  Powers(100);
  Earn(1500);
  const int64_t before = Money();
  auto& panel = Find<VantrelPowerUpgradeDialog>("/Brand Powers");
  Find<VantrelDialog>("/Brand Powers").OpenDialog();

  // Refused for want of money at the server: the not-enough dialog, and the wallet as it was.
  Find<VantrelItemReference>("/Brand Powers/Dialog/Panel/Score").OnClickOpen();
  Answer(R"({"success": false, "errorCode": 6})");
  panel.OnClickUpgrade();
  Await();
  EXPECT_EQ(Money(), before);
  EXPECT_TRUE(Locate<NotEnoughItem_Dialog>()->IsOpen());
  Locate<NotEnoughItem_Dialog>()->OnClickClose();

  // At the top level the server says so in a toast.
  ToastManager::instance->shown.Take();
  Answer(R"({"success": false, "errorCode": 5})");
  panel.OnClickUpgrade();
  Await();
  EXPECT_EQ(Money(), before);
  EXPECT_EQ(ToastManager::instance->shown.Take().size(), 1U);

  Answer(R"({"success": true, "errorCode": 0, "starCoins": 40, "pointsPerCryptoLv": 2, "pointsPerCrypto": 14,
             "pointsCapacityLv": 1, "pointsCapacity": 100, "pointsFillSpeedLv": 1, "pointsFillSpeed": 25,
             "currentPointsFill": 100, "nextPointsPerCryptoPrice": {"price": 3000, "type": "starCoin"},
             "nextPointsCapacityPrice": {"price": 500, "type": "money"},
             "nextPointsFillSpeedPrice": {"price": 800, "type": "money"}})");
  server.Take();
  panel.OnClickUpgrade();
  Await();
  const auto requests = server.Take();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_THAT(requests[0].body, testing::HasSubstr("boosterName=pointsPerCrypto"));
  EXPECT_EQ(Money(), before - 1000);
  EXPECT_EQ(Text("/Brand Powers/Upgrade/Panel/Figures/Level/Count"), "2");
  EXPECT_EQ(Text("/Brand Powers/Upgrade/Panel/Figures/Amount/Count"), "14");
  EXPECT_EQ(Text("/Brand Powers/Dialog/Panel/Balance/Coins/Label"), "40");

  // Brand coins are only compared here: too few open the not-enough dialog and ask nothing of the server.
  panel.OnClickUpgrade();
  Await();
  EXPECT_TRUE(server.Take().empty());
  EXPECT_TRUE(Locate<NotEnoughItem_Dialog>()->IsOpen());
}

TEST_F(BrandCoins, TheSpotTakesNoMoreCoinsThanTheFillPaysForAndReportsThemOnce) {
  Powers(25);
  RunSeconds(5);
  Account().currentPointsFill = 25;
  Account().pointsFillSpeed = 0;
  Loaded();
  Find<BuildingPlaceController>("/Neighbourhood/Bike 3").UpgradeBuildingPlace();
  RunFrames(2);

  auto& refund = Find<Storage>(fmt::format("{}/Refund", kRoom));
  Player& player = *Locate<Player>();
  for (int i = 0; i < 5; ++i) player.playerBag->AddItem(Locate<ItemsManager>()->GetItem(refund.GetItemsInfo()), false);
  RunSeconds(1);
  ASSERT_EQ(player.playerBag->TotalItemCount(), 5);
  ASSERT_TRUE(Find("/Canvas/Main/Hud/Menu/Brand Powers").IsActive());

  Answer(R"({"success": true, "errorCode": 0, "starCoins": 20, "currentPointsFill": 5})");
  server.Take();
  // The Lounge is still closed in this city, so the player is put on the pad as its volume would.
  auto& pad = Find<PlayerEnterController>(fmt::format("{}/Pad", kRoom));
  pad.PlayerEnter = true;
  pad.OnChangeState.Raise(true);
  RunSeconds(2);
  EXPECT_EQ(player.playerBag->TotalItemCount(), 3);
  auto requests = server.Take();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_THAT(requests[0].body, testing::HasSubstr("coins=2"));
  EXPECT_EQ(Account().starCoins, 20);
  EXPECT_EQ(Text(fmt::format("{}/Kiosk/Display/Tank/Words/Amount", kRoom)), "5");

  // A refused report gives the batch back on the tray, and the fill stays.
  Answer(R"({"success": false, "errorCode": 3})");
  Account().currentPointsFill = 100;
  Loaded();
  RunSeconds(2);
  requests = server.Take();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_THAT(requests[0].body, testing::HasSubstr("coins=3"));
  EXPECT_EQ(player.playerBag->TotalItemCount(), 0);
  EXPECT_EQ(refund.TotalItemCount(), 3);
  EXPECT_EQ(Account().currentPointsFill, 100);
  EXPECT_EQ(Account().starCoins, 20);
  EXPECT_EQ(Find<VantrelPlaceController>(kRoom).ItemCount(), 0);
}

TEST_F(BrandCoins, TheDialogWaitsItsTurnInTheQueueAndFreesItWhenTheCameraIsBack) {
  Powers(100);
  Find<BuildingPlaceController>("/Neighbourhood/Bike 3").UpgradeBuildingPlace();
  RunFrames(2);
  // Tapped twice while another action holds the queue, it opens once that one ends.
  GameActionReference other;
  other.OnStartAction = {this, [] {}};
  Locate<GameActionsManager>()->AddGameAction(other, true);
  for (int i = 0; i < 2; ++i) Locate<VantrelPlaceManager>()->OnClickOpenDialog();
  RunSeconds(1);
  auto& dialog = Find<VantrelDialog>("/Brand Powers");
  EXPECT_FALSE(dialog.IsOpen());
  other.End();
  RunSeconds(2);
  ASSERT_TRUE(dialog.IsOpen());
  EXPECT_TRUE(Locate<Player>()->forceTask);
  EXPECT_FALSE(Find("/Canvas/Main").IsActive());

  dialog.OnClickCloseDialog();
  RunSeconds(4);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(Locate<GameActionsManager>()->IsActive());
  EXPECT_FALSE(Locate<Player>()->forceTask);
  EXPECT_TRUE(Find("/Canvas/Main").IsActive());
}

}  // namespace
}  // namespace pelmora

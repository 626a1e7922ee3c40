#include <algorithm>
#include <functional>

#include "engine/ui/label.h"
#include "framework/progress/game_data_loader.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/level/player_level_manager.h"
#include "game/simulation/customers/customer_manager.h"
#include "game/simulation/sellers/seller.h"
#include "tests/game/money/wallet_stage.h"

// What every shipped city must have for a player to see and reach it.

namespace pelmora {
namespace {

struct EveryCity : test::WalletStage {
  /// Plays `check` in each city of the game in turn.
  void ForEach(const std::function<void(const CityInfo&)>& check) {
    Play();
    const std::vector<Asset<CityInfo>> cities = Locate<CityManager>()->CityInfos;
    for (const Asset<CityInfo>& city : cities) {
      GameDataLoader::SetActiveCityId(city->Id);
      Play();
      check(*city);
    }
  }
};

// A sign that its city does not list keeps the empty text it was made with.
TEST_F(EveryCity, HasNoPriceSignLeftBlank) {
  ForEach([](const CityInfo& city) {
    int signs = 0;
    Locate<CityController>()->Self().ForEachBelow([&](engine::Object& object) {
      if (object.name != "Price" || !object.Find("Label")) return;
      ++signs;
      EXPECT_NE(object.Find("Label")->Get<engine::Label>().Text(), "") << object.Path();
    });
    EXPECT_GT(signs, 0) << city.Id;
  });
}

// A counter that the customer manager has no row for would never see a customer.
TEST_F(EveryCity, SendsCustomersToEveryCounter) {
  ForEach([](const CityInfo& city) {
    const auto& rows = Locate<CustomerManager>()->sellerInfos;
    Locate<CityController>()->Self().ForEachBelow([&](engine::Object& object) {
      const auto* seller = object.TryGet<Seller>();
      if (!seller) return;
      const bool hasRow = std::ranges::any_of(rows, [&](const auto& row) { return row.seller.Get() == seller; });
      EXPECT_TRUE(hasRow) << city.Id << " " << object.Path();
    });
  });
}

// Each level that can be reached has a reward to pay, and its dialog says what the level brings.
TEST_F(EveryCity, SaysWhatEachLevelBrings) {
  ForEach([](const CityInfo& city) {
    const CityController& controller = *Locate<CityController>();
    const auto& levels = controller.levelUpRewardInfo->rewardData;
    EXPECT_EQ(Count(levels), Count(controller.playerLevelInfo->XpRequired) - 1) << city.Id;
    for (int i = 0; i < Count(levels); ++i) EXPECT_FALSE(levels[i].UIElements.empty()) << city.Id << " " << i;
  });
}

}  // namespace
}  // namespace pelmora

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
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

using engine::Object;
using testing::HasSubstr;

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

// The level guide reads the city's own table: each row tells its level's reward, with the kind's tile, the level that
// opens the next city says so in every city but the last, and a row is locked until its level is reached.
TEST_F(EveryCity, HasALevelGuideThatTellsItsOwnRewards) {
  ForEach([this](const CityInfo& city) {
    const auto& rewards = Locate<CityController>()->levelUpRewardInfo->rewardData;
    const bool isLast = city.Id == Locate<CityManager>()->CityInfos.back()->Id;
    Find("/Level Guide/Dialog").SetActive(true);
    RunFrames(1);
    int rows = 0;
    for (int level = 2; Object* row = world.Root().Find(fmt::format("/Level Guide/Dialog/Panel/Level {}", level));
         ++level, ++rows) {
      SCOPED_TRACE(fmt::format("city {} level {}", city.Id, level));
      ASSERT_LT(level - 2, Count(rewards));
      const RewardData& reward = rewards[level - 2].rewardData;
      const bool opensNext = !isLast && level - 1 == city.GoNewMapAfterLevel;
      const std::string text = row->Find("Text")->Get<engine::Label>().Text();
      EXPECT_THAT(text, HasSubstr(ToGroupedFormat(reward.Amount)));
      EXPECT_EQ(text.find("new city") != std::string::npos, opensNext) << text;
      const auto shows = [row](const char* tile) { return row->Find(tile) && row->Find(tile)->IsActive(); };
      EXPECT_EQ(shows("City"), opensNext);
      EXPECT_EQ(shows("Gems"), !opensNext && reward.rewardType == RewardType::Gem);
      EXPECT_EQ(shows("Money"), !opensNext && reward.rewardType == RewardType::Property);
      EXPECT_TRUE(row->Find("Lock")->IsActive()) << "a new player is at level 1";
    }
    EXPECT_GE(rows, 6);
    Find("/Level Guide/Dialog").SetActive(false);

    // The lock goes at the row's level, each time the guide is shown.
    const auto& thresholds = Locate<CityController>()->playerLevelInfo->XpRequired;
    for (const auto& [xp, locked] : {std::pair(thresholds[1] - 1, true), std::pair(thresholds[1], false)}) {
      Locate<PlayerLevelManager>()->PLayerXp = xp;
      Find("/Level Guide/Dialog").SetActive(true);
      EXPECT_EQ(Find("/Level Guide/Dialog/Panel/Level 3/Lock").IsActive(), locked) << xp;
      Find("/Level Guide/Dialog").SetActive(false);
    }
  });
}

}  // namespace
}  // namespace pelmora

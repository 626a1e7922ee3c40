#include "game/progression/level/level_up_dialog.h"
#include "engine/ui/label.h"
#include "framework/actions/game_actions_manager.h"
#include "framework/prices/number_text.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "online/server/server_manager.h"
#include "tests/game/money/wallet_stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

/// The shipped dialogs over a level table of 3, 9 and 18: level 2 has a localised line and a raw one, level 3 none.
struct LevelUp : test::WalletStage {
  LevelUp() {
    SaveManager::Save(SaveManager::PlayerRating, true);  // Keeps the request for a rating out of the queue.
    Play();
    table.XpRequired = {3, 9, 18};
    const LevelUpRewardInfo::UIElem busier{{}, engine::LocalizedString::Plain("Busier"), ""};
    const LevelUpRewardInfo::UIElem raw{{}, {}, "Raw"};
    rewards.rewardData = {{{RewardType::Property, PropertyType::Money, 50}, {busier, raw}},
                          {{RewardType::Property, PropertyType::Money, 1200}, {}}};
    Locate<CityController>()->playerLevelInfo = Asset(&table);
    Locate<CityController>()->levelUpRewardInfo = Asset(&rewards);
    levels = Locate<PlayerLevelManager>();
    levels->Initialize();
  }

  std::string Text(std::string_view path) { return Find<engine::Label>(path).Text(); }
  bool Shown(std::string_view path) { return Find(path).IsActiveInScene(); }
  void Claim() {
    Find<LevelUpDialog>("/Level Up/Dialog").EarnRewards();
    RunFrames(2);
  }

  static inline PlayerLevelInfo table;
  static inline LevelUpRewardInfo rewards;
  Ref<PlayerLevelManager> levels;
};

TEST_F(LevelUp, EachGainInARowShowsItsOwnLevelAndPaysWhenClaimed) {
  levels->AddXp(3);
  levels->AddXp(6);
  RunFrames(2);
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Star/Number"), "2");
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Items/Item 1/Text"), "Busier");
  EXPECT_FALSE(Shown("/Level Up/Dialog/Panel/Items/Item 2"));  // A raw line is for the region-bound edition.
  EXPECT_TRUE(Shown("/Level Up/Dialog/Panel/Reward/Money") && !Shown("/Level Up/Dialog/Panel/Reward/Gems"));
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Reward/Money/Amount"), "50");
  EXPECT_EQ(Money(), 0);

  Claim();
  EXPECT_EQ(Money(), 50);
  EXPECT_TRUE(Shown("/Level Up/Dialog"));
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Star/Number"), "3");
  EXPECT_FALSE(Shown("/Level Up/Dialog/Panel/Items"));
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Reward/Money/Amount"), ToGroupedFormat(1200));

  Claim();
  EXPECT_EQ(Money(), 1250);
  EXPECT_FALSE(Shown("/Level Up/Dialog"));
  EXPECT_FALSE(Locate<GameActionsManager>()->IsActive());
}

TEST_F(LevelUp, TheRegionBoundEditionShowsRawLinesToo) {
  ServerManager::LocalIp->iran = true;
  levels->AddXp(3);
  RunFrames(2);
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Items/Item 2/Text"), "Raw");
  EXPECT_FALSE(Shown("/Level Up/Dialog/Panel/Items/Item 3"));
}

using NotEnough = test::WalletStage;

TEST_F(NotEnough, OnlyTheLastOpeningsCallbackRunsAndOnlyItsCurrencysOptionsShow) {
  Play();
  Earn(1500);
  Wallet().AddProperty(PropertyType::EnGem, 7);
  const Ref<NotEnoughItem_Dialog> dialog = Locate<NotEnoughItem_Dialog>();
  const auto shown = [this](std::string_view option) {
    return Find("/Not Enough/Dialog/Panel").Find(option)->IsActive();
  };

  dialog->Open(CostType::Money, Say("first"));
  EXPECT_EQ(Find<engine::Label>("/Not Enough/Dialog/Panel/Balance/Count/Label").Text(), "1.5K");
  dialog->Open(CostType::Gem, Say("second"));
  EXPECT_EQ(Find<engine::Label>("/Not Enough/Dialog/Panel/Balance/Count/Label").Text(),
            Find<engine::Label>("/Canvas/Counters/Gems/Label").Text());
  EXPECT_TRUE(shown("Level Up") && !shown("Serve") && !shown("Invite"));
  dialog->OnClickGamePlay();
  EXPECT_THAT(heard, ElementsAre("second"));
  EXPECT_FALSE(dialog->IsOpen());

  dialog->Open(CostType::VantrelCoin, Say("third"));
  EXPECT_TRUE(shown("Invite") && !shown("Level Up"));
  dialog->OnClickClose();
  EXPECT_THAT(heard, ElementsAre("second"));
  EXPECT_FALSE(dialog->IsOpen());
}

}  // namespace
}  // namespace pelmora

/*
 * Plays the dialogs for a new level and for a lack of currency in the game scene, and checks them
 * through their labels, the wallet and the save. LevelUp puts its own level table and rewards in
 * place, then adds experience so that dialogs queue up and each claim pays. OwedRewards begins
 * from a stored save instead, and reads that save back after a claim. Both store the rating key
 * before they start the game, since a request for a rating would otherwise share the queue with
 * the dialogs under test. The last test opens the other dialog directly and follows its callbacks
 * through what was heard.
 */
#include "game/progression/level/level_up_dialog.h"
#include "engine/ui/label.h"
#include "framework/actions/game_actions_manager.h"
#include "framework/prices/number_text.h"
#include "framework/progress/game_data.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "online/server/server_manager.h"
#include "platform/device.h"
#include "tests/game/money/wallet_stage.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The shipped dialogs over a level table of 3, 9 and 18: level 2 has a localised line and a raw one, level 3 none.
struct LevelUp : test::WalletStage {
  // The game must be playing before its controller can be located and given the test's tables.
  // Initialize comes last, so that the level manager starts from those tables.
  LevelUp() {
    SaveManager::Save(SaveManager::PlayerRating, true);  // Keeps the request for a rating out of the queue.
    Play();
    table.XpRequired = {3, 9, 18};
    const LevelUpRewardInfo::UIElem busier{{}, engine::LocalizedString::Plain("Busier"), ""};
    const LevelUpRewardInfo::UIElem raw{{}, {}, "Raw"};
    // The first entry belongs to level 2, since level 1 is where a player begins. Three thresholds
    // with two rewards are enough here, as the tests stop at 9 experience, which is level 3.
    rewards.rewardData = {{{RewardType::Property, PropertyType::Money, 50}, {busier, raw}},
                          {{RewardType::Property, PropertyType::Money, 1200}, {}}};
    Locate<CityController>()->playerLevelInfo = Asset(&table);
    Locate<CityController>()->levelUpRewardInfo = Asset(&rewards);
    levels = Locate<PlayerLevelManager>();
    levels->Initialize();
  }

  std::string Text(std::string_view path) { return Find<engine::Label>(path).Text(); }
  bool Shown(std::string_view path) { return Find(path).IsActiveInScene(); }
  // The two frames after a claim let the next dialog in the queue come up before a test looks at
  // it.
  void Claim() {
    Find<LevelUpDialog>("/Level Up/Dialog").EarnRewards();
    RunFrames(2);
  }

  // The controller is given the addresses of these two, so they are static and outlive the fixture
  // object. The constructor fills them again for each test.
  static inline PlayerLevelInfo table;
  static inline LevelUpRewardInfo rewards;
  Ref<PlayerLevelManager> levels;
};

TEST_F(LevelUp, EachGainInARowShowsItsOwnLevelAndPaysWhenClaimed) {
  // A total of 3 reaches level 2, and 6 more make 9, which is level 3. No frame runs between the
  // two gains, so the second has to wait its turn behind the first.
  levels->AddXp(3);
  levels->AddXp(6);
  RunFrames(2);
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Star/Number"), "2");
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Items/Item 1/Text"), "Busier");
  EXPECT_FALSE(Shown("/Level Up/Dialog/Panel/Items/Item 2"));  // A raw line is for the region-bound edition.
  EXPECT_TRUE(Shown("/Level Up/Dialog/Panel/Reward/Money") && !Shown("/Level Up/Dialog/Panel/Reward/Gems"));
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Reward/Money/Amount"), "50");
  // Reaching a level pays nothing by itself: the 50 arrives with the claim below.
  EXPECT_EQ(Money(), 0);

  Claim();
  EXPECT_EQ(Money(), 50);
  EXPECT_TRUE(Shown("/Level Up/Dialog"));
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Star/Number"), "3");
  // Level 3 has no lines at all, so the whole list is hidden and not just its rows.
  EXPECT_FALSE(Shown("/Level Up/Dialog/Panel/Items"));
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Reward/Money/Amount"), ToGroupedFormat(1200));

  Claim();
  // The 50 of level 2 and the 1200 of level 3 together.
  EXPECT_EQ(Money(), 1250);
  EXPECT_FALSE(Shown("/Level Up/Dialog"));
  // The last claim must also release the action queue, or whatever waits behind the dialogs would
  // never start.
  EXPECT_FALSE(Locate<GameActionsManager>()->IsActive());
}

TEST_F(LevelUp, TheRegionBoundEditionShowsRawLinesToo) {
  // Set before the level is gained, so that the dialog is filled under this edition. Both lines
  // then have a row, and the third row stays hidden.
  ServerManager::LocalIp->iran = true;
  levels->AddXp(3);
  RunFrames(2);
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Items/Item 2/Text"), "Raw");
  EXPECT_FALSE(Shown("/Level Up/Dialog/Panel/Items/Item 3"));
}

/// A first city at level 4 (30 experience), whose save owes level rewards from an earlier run.
struct OwedRewards : test::WalletStage {
  // The save must be stored before Play, which loads it. The argument is a JSON array put in as it
  // stands, and the doubled braces are how fmt writes single ones.
  void PlayOwing(std::string_view owed) {
    SaveManager::Save(SaveManager::PlayerRating, true);  // Keeps the request for a rating out of the queue.
    Store("GAME_DATA", fmt::format(R"({{"mapData": [{{"id": 0, "playerXp": 30, "buildingCompletedCount": 10,
        "setFirstMoney": true, "levelRewardsOwed": {}}}]}})",
                                   owed));
    Play();
  }
  // Reads the save and not the running game. With no city saved, at(0) throws, so a missing save
  // can't pass for an empty list.
  static std::vector<int> SavedOwed() {
    return SaveManager::Load(SaveManager::GameData, GameData{}).mapData.at(0)->levelRewardsOwed;
  }
  std::string Text(std::string_view path) { return Find<engine::Label>(path).Text(); }
  bool Shown(std::string_view path) { return Find(path).IsActiveInScene(); }
  void Claim() {
    Find<LevelUpDialog>("/Level Up/Dialog").EarnRewards();
    RunFrames(2);
  }
};

TEST_F(OwedRewards, AreOfferedInTurnAndEachClaimIsSavedWithTheWallet) {
  // An owed number is one less than the level it was earned at: 1 shows the star of level 2, and 3
  // that of level 4.
  PlayOwing("[1, 3]");
  // The levels were told when they were reached: a reward offered again tells them no more.
  for (const platform::Json& report : world.Service<platform::Device>().reports.Take()) {
    EXPECT_THAT(report.Text(), testing::Not(testing::HasSubstr("progression")));
  }
  ASSERT_TRUE(Shown("/Level Up/Dialog"));
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Star/Number"), "2");
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Reward/Money/Amount"), "50");
  // The claims are measured from this balance, so the test doesn't depend on what the city starts
  // with.
  const int64_t money = Money();

  Claim();
  EXPECT_EQ(Money(), money + 50);
  EXPECT_THAT(SavedOwed(), ElementsAre(3));
  // The city's wallet is saved under a key that ends in the city's id, here 0. It must already
  // hold the 50 when the debt leaves the list, or a restart could lose the reward or pay it twice.
  EXPECT_EQ(
      SaveManager::Load(fmt::format("{}0", SaveManager::PlayerProperties), PropertiesManager::PropertyData{}).money,
      money + 50);
  ASSERT_TRUE(Shown("/Level Up/Dialog"));
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Star/Number"), "4");
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Reward/Money/Amount"), "300");

  Claim();
  EXPECT_EQ(Money(), money + 350);
  EXPECT_THAT(SavedOwed(), ElementsAre());
  EXPECT_FALSE(Shown("/Level Up/Dialog"));
  // Starting again from the save shows that nothing is offered or paid a second time.
  Play();
  EXPECT_FALSE(Shown("/Level Up/Dialog"));
  EXPECT_EQ(Money(), money + 350);
}

// What no level of the city can pay comes from a damaged save: the rest is offered, and the next save forgets it.
TEST_F(OwedRewards, ThoseThatNoLevelReachedCanPayAreDroppedWithOneWarning) {
  // Made before the game starts, so that it catches what is logged while the save loads.
  test::ExpectedErrors log;
  // At level 4 only 1 to 3 can be owed. The entries at places 0 and 1 are too low, the second 3
  // repeats the one before it, and 4, 7 and 99 are beyond the level reached. That leaves the 3 at
  // place 2, and the last two entries are the "2 more" of the warning.
  PlayOwing("[-1, 0, 3, 3, 4, 7, 99]");
  const auto owed = std::ranges::count_if(log.warnings, [](const std::string& warning) {
    return warning.find(R"(under "GAME_DATA")") != std::string::npos;
  });
  EXPECT_EQ(owed, 1) << log.wholeLog;
  EXPECT_THAT(log.wholeLog, HasSubstr("but for mapData.0.levelRewardsOwed.0 (dropped), mapData.0.levelRewardsOwed.1 "
                                      "(dropped), mapData.0.levelRewardsOwed.3 (dropped), "
                                      "mapData.0.levelRewardsOwed.4 (dropped) and 2 more"));
  EXPECT_THAT(log.errors, ElementsAre());
  ASSERT_TRUE(Shown("/Level Up/Dialog"));
  EXPECT_EQ(Text("/Level Up/Dialog/Panel/Star/Number"), "4");
  Claim();
  EXPECT_FALSE(Shown("/Level Up/Dialog"));
  EXPECT_THAT(SavedOwed(), ElementsAre());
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

  // Opened twice without closing in between: the second opening replaces the first callback, which
  // is never heard.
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
  // Closing drops the callback without running it, unlike OnClickGamePlay above, so "third" is not
  // heard.
  dialog->OnClickClose();
  EXPECT_THAT(heard, ElementsAre("second"));
  EXPECT_FALSE(dialog->IsOpen());
}

}  // namespace
}  // namespace pelmora

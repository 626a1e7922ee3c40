/*
 * Tests the shop's free reward: how a time is read from the server's answer, what skipping the
 * wait costs, and how the panel moves from countdown to claim. The panel works by the server's
 * time, so an answer must be scripted before the shop is opened or a reward claimed. The day index
 * and the next due time are saved, and returning players are set up by storing those keys before
 * the game starts.
 */
#include "game/progression/shop/shop_dialog_free_reward.h"

#include "game/progression/shop/fix_server_time_bug.h"
#include "game/progression/shop/shop_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using test::OnlineStage;

// The digits are collected and everything between them is skipped, so " 18 000 000 00" reads as
// 1800000000. An answer without digits gives -1, and so does a number above the largest int64_t,
// which must not wrap.
TEST(FixServerTimeBug, ReadsTheDigitsOfTheAnswerInOrder) {
  const std::pair<std::string_view, int64_t> cases[] = {
      {"", -1},
      {"no time here", -1},
      {"1800000000", 1800000000},
      {"<html>1800000000</html>\n", 1800000000},
      {" 18 000 000 00", 1800000000},
      {"9223372036854775807", 9223372036854775807},
      {"9223372036854775808", -1},
      {"12345678901234567890", -1},
  };
  for (const auto& [answer, seconds] : cases) EXPECT_EQ(FixServerTimeBug::Fix(answer), seconds) << answer;
}

TEST(ShopDialogFreeReward, SkippingCostsOneForEachStartedHalfHourBeyondTheFirst) {
  // These prices are the whole half hours left, and never less than one: 14399 / 1800 is just
  // under 8 and costs 7.
  const std::pair<int64_t, int64_t> cases[] = {{0, 1}, {1799, 1}, {1800, 1}, {3600, 2}, {14399, 7}};
  for (const auto& [left, price] : cases) EXPECT_EQ(ShopDialogFreeReward::SkipPrice(left), price) << left;
}

/// The game scene with the shop's free reward, whose time answers are scripted.
struct FreeReward : OnlineStage {
  void Open(std::string timeAnswer) {
    server.AnswerWith({.body = std::move(timeAnswer)});
    Locate<ShopManager>()->OpenShop();
    Await();
  }

  /// A returning player whose last claim left the cycle at `day`, and whose next reward is ready when the shop opens.
  void OpenReadyAtDay(const char* day) {
    // All three keys are stored before Play. The due time lies 1000 seconds before the answer
    // given to Open, so only the shortest countdown remains, and the 1.1 seconds see it out.
    Store(SaveManager::ShopFreeRewardDayIndex, day);
    Store(SaveManager::ShopFreeRewardNextTime, "1799999000");
    Store(SaveManager::ClaimedFirstShopFreeReward, "true");
    Play();
    Open("1800000000");
    RunSeconds(1.1);
  }

  ShopDialogFreeReward& Panel() { return Find<ShopDialogFreeReward>("Shop/Dialog/Panel/Free Reward"); }
  bool Shown(std::string_view below) { return Find(fmt::format("Shop/Dialog/Panel/Free Reward/{}", below)).IsActive(); }

  // Gives 0 for a key that was never saved.
  static int64_t Saved(std::string_view key) { return SaveManager::Load<int64_t>(key, 0); }
};

TEST_F(FreeReward, TheFirstIsReadyAtOncePaysOnceAndTheNextIsDueFourHoursAfterTheServersAnswer) {
  Play();
  Open("1800000000");
  EXPECT_FALSE(Panel().IsReady()) << "the countdown starts at a second at least";
  RunSeconds(1.1);
  ASSERT_TRUE(Panel().IsReady());
  EXPECT_TRUE(Shown("Line/Rewards/Reward 0/Ready"));

  // Scripted before the tap, since the claim asks for the time again.
  server.AnswerWith({.body = "1800000005"});
  Panel().OnClickClaimReward();
  Panel().OnClickClaimReward();
  EXPECT_EQ(Money(), 300) << "a second tap before the answer pays nothing";
  EXPECT_FALSE(Panel().IsReady());
  // The day is saved with the tap, before the answer arrives. The next due time has to wait for
  // the answer, as it counts from the server's time.
  EXPECT_EQ(Saved(SaveManager::ShopFreeRewardDayIndex), 1);
  Await();
  EXPECT_EQ(Saved(SaveManager::ShopFreeRewardNextTime), 1800000005 + ShopDialogFreeReward::kRefreshSeconds);
  RunSeconds(2);
  EXPECT_FALSE(Panel().IsReady());
  EXPECT_TRUE(Shown("Line/Rewards/Reward 0/Claimed"));
}

TEST_F(FreeReward, AnAnswerThatTellsNoTimeIsAFailedRead) {
  Play();
  Open("down for maintenance");
  // Longer than the shortest countdown, so the reward would be ready by now if the answer had been
  // taken for a time.
  RunSeconds(2);
  EXPECT_FALSE(Panel().IsReady());
  EXPECT_TRUE(Shown("Line/Status/Failed"));
  EXPECT_EQ(Saved(SaveManager::ShopFreeRewardNextTime), 0) << "nothing was scheduled from it";

  server.AnswerWith({.body = "1800000000"});
  Panel().OnClickConnectToServer();
  Await();
  EXPECT_FALSE(Shown("Line/Status/Failed"));
  RunSeconds(1.1);
  EXPECT_TRUE(Panel().IsReady());
}

TEST_F(FreeReward, TheCycleShowsWhatWasClaimedAndWhatIsReady) {
  OpenReadyAtDay("4");
  ASSERT_TRUE(Panel().IsReady());
  // The day goes on counting past the end of the cycle: day 4 is one full round of three and one
  // more, which is the second reward.
  EXPECT_EQ(Panel().ItemIndex(), 1);
  EXPECT_TRUE(Shown("Line/Rewards/Reward 0/Claimed"));
  EXPECT_TRUE(Shown("Line/Rewards/Reward 1/Ready"));
  EXPECT_FALSE(Shown("Line/Rewards/Reward 1/Claimed"));
  EXPECT_FALSE(Shown("Line/Rewards/Reward 2/Ready"));
  Panel().OnClickClaimReward();
  EXPECT_EQ(Money(), 500) << "the second reward of the cycle";
}

// A save that another device or a fault left with a day before the first names no reward: the cycle starts again.
TEST_F(FreeReward, ADayBeforeTheFirstStartsTheCycleAgainAndItsRewardIsClaimed) {
  // In C++ the remainder of -1 by 3 is -1, which would point before the first reward, so such a
  // day has to be caught.
  OpenReadyAtDay("-1");
  ASSERT_TRUE(Panel().IsReady());
  EXPECT_EQ(Panel().ItemIndex(), 0);
  EXPECT_TRUE(Shown("Line/Rewards/Reward 0/Ready"));
  EXPECT_FALSE(Shown("Line/Rewards/Reward 2/Claimed"));
  Panel().OnClickClaimReward();
  EXPECT_EQ(Money(), 300) << "the first reward of the cycle";
  // Saved as 1, the day after the first, and not as -1 + 1 = 0, which would offer the same reward
  // again.
  EXPECT_EQ(Saved(SaveManager::ShopFreeRewardDayIndex), 1);
}

}  // namespace
}  // namespace pelmora

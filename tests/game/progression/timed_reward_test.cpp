/*
 * The tests script the server's time answers and check which callback a timed reward fires and
 * which next time it saves. Ask sets the answer before it starts the check, then returns what was
 * heard. A claim moves the saved time forward, so each expected number builds on the step before.
 */
#include "game/progression/shop/timed_reward.h"

#include "framework/saves/save_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

/// A timed reward on its own, whose server time answers are scripted.
struct Timed : test::OnlineStage {
  Timed() {
    Play();
    reward.OnActionError = [this] { heard.push_back("error"); };
    reward.OnFreeRewardIsReady = [this] { heard.push_back("ready"); };
    reward.OnFreeRewardIsNotReady = [this](int64_t left) { heard.push_back(fmt::format("not ready {}", left)); };
    reward.OnClaimReward = [this](int64_t left) { heard.push_back(fmt::format("claim {}", left)); };
  }

  std::vector<std::string> Ask(std::string serverTime) {
    server.AnswerWith({.body = std::move(serverTime)});
    reward.CheckForClaim();
    return Await();
  }

  // The suffix is the key that the tests pass to Initialize; another key there would make this
  // read 0.
  static int64_t Saved(std::string_view key) { return SaveManager::Load<int64_t>(std::string(key) + "t", 0); }

  TimedReward reward;
};

TEST_F(Timed, TakesItsWaitsInTurnByTheServersClockAndKeepsThemUnderItsKey) {
  // Waits given as a list are in minutes: 1 becomes 60 seconds and 2 becomes 120.
  reward.Initialize(std::vector{1, 2}, "t");
  EXPECT_THAT(Await(), ElementsAre("ready")) << "nothing was scheduled on this device";

  EXPECT_THAT(Ask("1000"), ElementsAre("claim 60"));
  EXPECT_EQ(Saved(SaveManager::LastFreeCoin), 1060);
  EXPECT_THAT(Ask("1030"), ElementsAre("not ready 30"));
  // A time equal to the saved one is already due, and the next is 1060 + 120 = 1180.
  EXPECT_THAT(Ask("1060"), ElementsAre("claim 120")) << "with the wait until the next";
  EXPECT_EQ(Saved(SaveManager::LastFreeCoin), 1180) << "the second wait, of two minutes";
  EXPECT_THAT(Ask("1180"), ElementsAre("claim 120"));
  EXPECT_EQ(Saved(SaveManager::LastFreeCoin), 1300) << "the last wait repeats";
  EXPECT_THAT(Ask("no time"), ElementsAre("error"));

  // 1300 - 100 = 1200, which also shows that the unreadable answer above left the schedule alone.
  reward.ReduceTime(100);
  EXPECT_EQ(Saved(SaveManager::LastFreeCoin), 1200);
  TimedReward::RemoveFile("t");
  EXPECT_EQ(Saved(SaveManager::LastFreeCoin), 0);
  EXPECT_EQ(Saved(SaveManager::GotFreeCoinCount), 0);
}

TEST_F(Timed, AFixedWaitAsksTheServerWhenTheDeviceKnowsNoTime) {
  server.AnswerWith({.body = "5000"});
  // A single number is taken in seconds, unlike the list: 5000 + 300 = 5300.
  reward.Initialize(300, "t");
  EXPECT_THAT(Await(), testing::IsEmpty()) << "the first schedule only sets the time";
  EXPECT_EQ(Saved(SaveManager::LastFreeCoin), 5300);
  EXPECT_THAT(Ask("5300"), ElementsAre("claim 300"));
  EXPECT_EQ(Saved(SaveManager::LastFreeCoin), 5600);
}

}  // namespace
}  // namespace pelmora

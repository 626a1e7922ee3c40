#include <gmock/gmock.h>

#include "framework/shell/check_internet_connection.h"
#include "game/progression/level/level_up_dialog.h"
#include "game/progression/level/player_level_manager.h"
#include "tests/look/covering.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using testing::IsEmpty;

/// Seconds in which a burst of gains has long reached its counter, or a dialog come: a wait for either that takes
/// longer fails.
constexpr double kLongestFlight = 5;

struct FlightsOverOffline : test::OnlineStage {};

// The connection drops just as a level's reward is claimed. Game time stops behind the offline dialog, but what the
// claim sent flying lands rather than stand frozen over the dialog's text and button; and what it carries is in the
// wallet once, and in the save that the next start reads.
TEST_F(FlightsOverOffline, AClaimedRewardLandsWhileTheOfflineDialogStopsTheGame) {
  Play();
  Locate<PlayerLevelManager>()->AddXp(1'000);
  // Its stars fly first, and the dialog comes.
  ASSERT_TRUE(RunUntil([&] { return Find("/Level Up/Dialog").IsActiveInScene(); }, kLongestFlight))
      << "no level-up to claim";
  const int64_t moneyBefore = Money(), gemsBefore = Gems();

  Find<LevelUpDialog>("/Level Up/Dialog").EarnRewards();
  device.handset.isOnline = false;
  ASSERT_TRUE(AnyGainFlying()) << "the claim sent nothing flying";
  const int64_t money = Money(), gems = Gems();
  EXPECT_GT(money + gems, moneyBefore + gemsBefore) << "the claim paid nothing";

  engine::Object& dialog = Find("/Offline/Dialog");
  ASSERT_TRUE(RunUntil([&] { return dialog.IsActiveInScene(); }, kLongestFlight)) << "the offline dialog did not come";
  ASSERT_EQ(world.clock.Scale(), 0) << "game time goes on behind the offline dialog";
  EXPECT_TRUE(RunUntil([&] { return !AnyGainFlying(); }, kLongestFlight)) << "the gains have not landed";
  ASSERT_TRUE(dialog.IsActiveInScene());
  ASSERT_EQ(world.clock.Scale(), 0) << "game time goes on behind the offline dialog";
  EXPECT_THAT(CoversOver(dialog), IsEmpty());

  device.handset.isOnline = true;
  Find<CheckInternetConnection>("/Offline").CheckInternet();
  ASSERT_TRUE(RunUntil([&] { return !dialog.IsActiveInScene() && world.clock.Scale() == 1; }, kLongestFlight))
      << "the game did not go on once the connection was back";
  RunFrames(2);
  EXPECT_EQ(Money(), money);
  EXPECT_EQ(Gems(), gems);

  Play();
  EXPECT_EQ(Money(), money) << "the next start does not find the reward";
  EXPECT_EQ(Gems(), gems) << "the next start does not find the reward";
  EXPECT_FALSE(Find("/Level Up/Dialog").IsActiveInScene()) << "the reward is offered again";
}

}  // namespace
}  // namespace pelmora

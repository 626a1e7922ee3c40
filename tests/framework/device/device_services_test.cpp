/*
 * Drives the reminder, analytics and vibration services through a simulated device and reads back
 * what reached it. Entering a scene loads the singletons and runs two frames so that they can
 * start. Device settings and saves that matter at the start are therefore set before EnterScene,
 * and pausing or resuming the world stands for the player leaving and returning.
 */
#include "framework/device/analytics_manager.h"
#include "framework/device/vibration_manager.h"
#include "framework/progress/game_data_loader.h"
#include "framework/saves/save_manager.h"
#include "tests/framework/framework_stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DeviceServices : test::FrameworkStage {
  void EnterScene() {
    Load("- use: singletons");
    RunFrames(2);
  }

  std::vector<int64_t> PendingHours() {
    std::vector<int64_t> hours;
    for (const auto& [id, reminder] : device.notifications.Pending()) {
      // Whole hours, with the fraction cut off: a reminder due in 23 h 59 min counts as 23.
      hours.push_back((reminder.fireTime - Time().UnixMilliseconds()) / 3'600'000);
    }
    return hours;
  }

  std::vector<int> StoredIds() {
    return {device.preferences.GetInt("reminderNotificationID01"),
            device.preferences.GetInt("reminderNotificationID02")};
  }
};

TEST_F(DeviceServices, APauseSchedulesTwoRemindersHoweverManyScenesCameAndAResumeWithdrawsThem) {
  EnterScene();
  // A second scene brings the singletons again, yet the pause must still schedule two reminders
  // and not four.
  Load("- use: singletons");
  world.SetPaused(true);
  EXPECT_THAT(PendingHours(), ElementsAre(23, 47));
  EXPECT_THAT(StoredIds(), ElementsAre(1, 2));
  world.SetPaused(false);
  EXPECT_THAT(PendingHours(), IsEmpty());
  EXPECT_THAT(StoredIds(), ElementsAre(-1, -1));
}

TEST_F(DeviceServices, AStartCancelsNotificationsOnlyWhenRemindersWereLeftBehind) {
  device.notifications.RegisterChannel({.id = "other"});
  device.notifications.Send({.channel = "other"});
  EnterScene();
  // No reminder ids were stored, so the start leaves the other channel's notification alone.
  EXPECT_EQ(PendingHours().size(), 1u);

  // With the old object gone, the next scene's one goes through its start again.
  Find("Reminders").Destroy();
  RunFrames(1);
  // No pending notification has to match the 77; a stored id is enough to make the start cancel
  // everything, including the other channel's notification.
  device.preferences.SetInt("reminderNotificationID02", 77);
  EnterScene();
  EXPECT_THAT(PendingHours(), IsEmpty());
  EXPECT_EQ(StoredIds()[1], -1);
}

TEST_F(DeviceServices, OtherPlatformsGetNoReminders) {
  device.handset.isAndroid = false;
  EnterScene();
  world.SetPaused(true);
  EXPECT_THAT(PendingHours(), IsEmpty());
}

TEST_F(DeviceServices, AnalyticsStartsOnceAndReportsInTheAgreedWords) {
  // The city comes from the save and the level from the call, which together give
  // City_ID_2_Level_Index_5 below.
  SaveManager::Save(SaveManager::GameData, GameData{.activeCityId = 2});
  EnterScene();
  // The second scene must not add another "initialize" to the reports.
  EnterScene();
  AnalyticsManager::instance->StartLevel(5);
  AnalyticsManager::instance->PlayerPurchased(199, "Gem_Pack_02");
  AnalyticsManager::instance->ResourcesStatus(false, ResourceCurrency::VantrelCoin, 30, ResourceType::BuyAvatar, "A_1");
  AnalyticsManager::instance->SetMarketDimension(GameMarket::Myket);
  for (const platform::Json& report : device.reports.Take()) heard.push_back(report.Text());
  EXPECT_THAT(
      heard,
      ElementsAre(
          R"({"kind":"initialize"})", R"({"kind":"progression","status":"Start","id":"City_ID_2_Level_Index_5"})",
          R"({"kind":"business","currency":"USD","amount":199,"itemType":"Purchase","itemId":"Gem_Pack_02","cartType":"cart_type"})",
          R"({"kind":"resource","flow":"Sink","currency":"VantrelCoin","amount":30,"itemType":"BuyAvatar","itemId":"A_1"})",
          R"({"kind":"dimension","dimension":1,"value":"Myket"})"));
}

TEST_F(DeviceServices, HapticsFollowThePhoneAndThePlayersSwitch) {
  EnterScene();
  VibrationManager::Current->Vibration(HapticType::MediumImpact);
  device.handset.supportsHaptics = false;
  EnterScene();
  VibrationManager::Current->Vibration(HapticType::Selection);
  // No scene is entered after this save, so the switch has to be read at each call. The third call
  // adds nothing to the two effects expected.
  SaveManager::Save(SaveManager::VibrationIsOn, false);
  VibrationManager::Current->Vibration(HapticType::Selection);
  EXPECT_THAT(device.handset.haptics.Take(), ElementsAre("MediumImpact", "Vibrate"));
}

}  // namespace
}  // namespace pelmora

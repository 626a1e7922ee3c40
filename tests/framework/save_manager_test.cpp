#include "framework/saves/save_manager.h"

#include "framework/timing/date_system.h"
#include "tests/framework/framework_stage.h"

namespace pelmora {
namespace {

using Saves = test::FrameworkStage;

TEST_F(Saves, ALoadGivesWhatWasSavedOrTheCallersDefaultButNeverHidesAnotherType) {
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), -1);
  EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, SaveManager::Default_Secret_Key), "-1");
  SaveManager::Save(SaveManager::SECRET_KEY, "sesame");
  SaveManager::Save(SaveManager::AvatarsPurchaseState, std::map<int, bool>{{3, true}});

  platform::Device nextRun({.folder = device.folder});
  EXPECT_EQ(nextRun.store.RawText(), R"({"SECRET_KEY":"sesame","AVATARS_PURCHASE_STATE":{"3":true}})");
  EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "sesame");
  EXPECT_THAT([] { SaveManager::Load(SaveManager::SECRET_KEY, 0); },
              testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("sesame"))));
}

TEST_F(Saves, DeletingAllTakesThePreferencesAndThePreviousCopyTooAndStartsOver) {
  assets.AddFile("scenes/splash_screen.yaml", "children: []");
  SaveManager::Save(SaveManager::USER_ID, 5);
  device.preferences.SetInt("SplashScreenIndexKey", 2);
  SaveManager::DeleteAllSaves();
  RunFrames(1);
  EXPECT_EQ(Service<engine::Scenes>().CurrentName(), "Splash Screen");

  device.folder->Remove("save.dat");
  const platform::Device nextRun({.folder = device.folder});
  EXPECT_EQ(nextRun.store.RawText(), "{}");
  EXPECT_FALSE(nextRun.preferences.HasKey("SplashScreenIndexKey"));
}

TEST_F(Saves, EventKeysCountOnAcrossScenes) {
  EXPECT_EQ(SaveManager::GetOccurrenceLocShowedUniqueID(), "0OccurrenceLocShowed");
  Load("- name: Other");
  EXPECT_EQ(SaveManager::GetOccurrenceLocShowedUniqueID(), "1OccurrenceLocShowed");
}

TEST_F(Saves, ASavedDeadlineHoldsUntilItIsRemoved) {
  EXPECT_EQ(DateSystem("gift", 10).GetRemainingTime(), 10);
  RunSeconds(4);
  DateSystem again("gift", 999);
  RunSeconds(1);
  EXPECT_EQ(again.GetRemainingTime(), 5);
  EXPECT_TRUE(SaveManager::KeyExists("RemainingDateSystemgift"));
  again.RemoveDateData();
  EXPECT_EQ(again.GetRemainingTime(), -1);
  EXPECT_EQ(DateSystem("gift", 999).GetRemainingTime(), 999);
}

}  // namespace
}  // namespace pelmora

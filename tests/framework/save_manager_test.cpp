#include "framework/saves/save_manager.h"

#include "framework/progress/properties_manager.h"
#include "framework/timing/date_system.h"
#include "tests/framework/framework_stage.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using Saves = test::FrameworkStage;
using testing::HasSubstr;

TEST_F(Saves, ALoadGivesWhatWasSavedOrTheCallersDefault) {
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), -1);
  EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, SaveManager::Default_Secret_Key), "-1");
  SaveManager::Save(SaveManager::SECRET_KEY, "sesame");
  SaveManager::Save(SaveManager::AvatarsPurchaseState, std::map<int, bool>{{3, true}});

  platform::Device nextRun({.folder = device.folder});
  EXPECT_EQ(nextRun.store.RawText(), R"({"SECRET_KEY":"sesame","AVATARS_PURCHASE_STATE":{"3":true}})");
  EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "sesame");
}

// What cannot be read as its type is kept aside, never over what was kept before, and said once, without the value.
TEST_F(Saves, AValueOfAnotherTypeIsSetAsideAndItsDefaultTakenAndSavedInItsPlace) {
  const test::ExpectedErrors log;
  SaveManager::Save(SaveManager::USER_ID, "sesame");
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), -1);
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, 5), -1) << "the default was saved in its place";
  SaveManager::Save(SaveManager::USER_ID, "open");
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), -1);
  SaveManager::Save(SaveManager::USER_ID, "open");
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), -1);

  const platform::Device nextRun({.folder = device.folder});
  EXPECT_EQ(nextRun.store.RawText(), R"({"USER_ID":-1,"USER_ID_UNREADABLE":"sesame","USER_ID_UNREADABLE_2":"open"})");
  EXPECT_EQ(std::ranges::count(log.wholeLog, '\n'), 3) << "one warning at each load that finds one";
  EXPECT_THAT(log.wholeLog, testing::Not(testing::HasSubstr("sesame")));
  EXPECT_THAT(log.errors, testing::IsEmpty());

  // A record keeps what it can: one city's money that is not a whole number.
  SaveManager::Save("PLAYER_PROPERTIES3", *platform::Json::Parse(R"({"id": 3, "money": "1200.75"})"));
  const auto money = SaveManager::Load("PLAYER_PROPERTIES3", PropertiesManager::PropertyData{3, 0});
  EXPECT_EQ(money.money, 1200);
  EXPECT_THAT(log.wholeLog,
              HasSubstr("PLAYER_PROPERTIES3_UNREADABLE, and the rest is read as it stands, but for money"));
  EXPECT_TRUE(SaveManager::IsSetAsideKey("PLAYER_PROPERTIES3_UNREADABLE"));
  EXPECT_TRUE(SaveManager::IsSetAsideKey("LAST_FREE_COINs_UNREADABLE_12"));
  EXPECT_FALSE(SaveManager::IsSetAsideKey("LAST_FREE_COIN_UNREADABLEs"));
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

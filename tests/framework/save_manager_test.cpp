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
  EXPECT_THAT(log.wholeLog, HasSubstr(R"("PLAYER_PROPERTIES3_UNREADABLE", and the rest is read as it stands, but for )"
                                      "money (the nearest value that it holds)"));
  EXPECT_TRUE(SaveManager::IsSetAsideKey("PLAYER_PROPERTIES3_UNREADABLE"));
  EXPECT_TRUE(SaveManager::IsSetAsideKey("LAST_FREE_COINs_UNREADABLE_12"));
  EXPECT_FALSE(SaveManager::IsSetAsideKey("LAST_FREE_COIN_UNREADABLEs"));
}

// The warning names the key and what was taken, by the game's own names for places, and nothing that was stored: a
// map's key may be a secret as much as a value.
TEST_F(Saves, OneValueGivesOneWarningThatSaysWhatWasTakenAndNothingThatWasStored) {
  using Balances = std::map<int, int64_t>;
  platform::Json::Array many(200'000, platform::Json("secret-x"));
  const struct {
    std::string stored;
    std::function<void()> load;
    std::string said;
  } cases[] = {
      {R"("1")", [] { EXPECT_EQ(SaveManager::Load("KEY", 0), 1); }, "the nearest value that it holds is taken"},
      {R"("secret-1")", [] { EXPECT_EQ(SaveManager::Load("KEY", 7), 7); }, "its default is taken in its place"},
      {R"({"secret-1df40f1ced36": 5, "2": 1, "3": "secret-2"})",
       [] {
         EXPECT_EQ(SaveManager::Load("KEY", Balances{}), (Balances{{2, 1}}));
       },
       "but for #0 (dropped), #2 (dropped)"},
      {"many", [] { EXPECT_THAT(SaveManager::Load("KEY", std::vector<int>{}), testing::IsEmpty()); },
       "but for 0 (dropped), 1 (dropped), 2 (dropped), 3 (dropped) and 199996 more"},
      // What is out of range by the game's own check costs the same single warning, alone or with a value of
      // another type.
      {"-5", [] { EXPECT_EQ(SaveManager::Load("KEY", int64_t{9}, SaveManager::NoneBelowZero<int64_t>), 0); },
       "the nearest value that it holds is taken"},
      {R"("-5")", [] { EXPECT_EQ(SaveManager::Load("KEY", int64_t{9}, SaveManager::NoneBelowZero<int64_t>), 0); },
       "the nearest value that it holds is taken in its place"},
  };
  for (const auto& [stored, load, said] : cases) {
    SCOPED_TRACE(stored);
    const platform::Json value = stored == "many" ? platform::Json(many) : *platform::Json::Parse(stored);
    device.store.Clear();
    ASSERT_TRUE(device.store.Set("KEY", value));
    const test::ExpectedErrors log;
    load();
    load();  // The value taken was saved in its place, and reads as it stands.
    EXPECT_EQ(std::ranges::count(log.wholeLog, '\n'), 1) << log.wholeLog;
    EXPECT_THAT(log.wholeLog, HasSubstr(R"(under "KEY" )"));
    EXPECT_THAT(log.wholeLog, HasSubstr(said));
    EXPECT_THAT(log.wholeLog, testing::Not(HasSubstr("secret")));
    EXPECT_EQ(*device.store.Find(SaveManager::SetAsideKey("KEY")), value);
  }
}

// What the game finds out of range once it plays is set aside and said once, unless the load of it has said so.
TEST_F(Saves, WhatTheGameMendsOnceItPlaysIsSetAsideAndSaidOnce) {
  const test::ExpectedErrors log;
  SaveManager::Save("SOUND", 5);
  SaveManager::TellMended("SOUND", "", platform::Taken::Nearest);
  SaveManager::TellMended("SOUND", "again", platform::Taken::Nearest);
  EXPECT_EQ(*device.store.Find("SOUND_UNREADABLE"), platform::Json(5));

  SaveManager::Save("TEXT", "x");
  EXPECT_EQ(SaveManager::Load("TEXT", 1), 1);
  SaveManager::TellMended("TEXT", "", platform::Taken::Nearest);
  EXPECT_EQ(std::ranges::count(log.wholeLog, '\n'), 2) << log.wholeLog;
  EXPECT_EQ(*device.store.Find("TEXT_UNREADABLE"), platform::Json("x"));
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

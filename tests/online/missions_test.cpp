/*
 * Tests the missions dialog: what each row's buttons do, how the claim countdown, the locks and
 * the refusals behave, and how the dialog copes with odd texts and no connection. Open() starts
 * the scene with a scripted list and opens the dialog; after that a test replaces the server's
 * answer before each action that sends a request. Rows keep the order of the list, so Row(0) is
 * the mission with id 1. Toasts and intents are taken from their recorders, and a call whose
 * result is ignored clears what came before.
 */
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "framework/progress/game_data_loader.h"
#include "framework/saves/save_manager.h"
#include "framework/toasts/toast_manager.h"
#include "online/missions/mission_dialog.h"
#include "online/missions/mission_item_reference.h"
#include "online/missions/mission_manager.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

/// One mission of a list; `more` adds or overrides fields.
std::string Mission(int id, std::string_view more = "") {
  // The id also goes into the title and the link, so a test can tell which mission was opened.
  // Fields in `more` come last and replace the defaults by repeating their keys.
  return fmt::format(R"({{"id": {}, "title": "ماموریت {}", "description": "", "icon": "/missing.png",
                         "actionLink": "https://example.com/{}", "actionBtnText": "برو", "prizeType": 2,
                         "prizeAmount": 100{}{}}})",
                     id, id, id, more.empty() ? "" : ", ", more);
}

/// The game scene in the region-bound edition, with the missions dialog open on `missions`.
struct Missions : test::OnlineStage {
  // The answer is set before the scene starts, because requests made during the start receive it
  // too. Await ends the exchange and the two frames after it let the rows settle.
  void Open(const std::vector<std::string>& missions) {
    ServerManager::LocalIp->iran = true;
    std::string list;
    for (const std::string& mission : missions) list += (list.empty() ? "" : ",") + mission;
    Answer(R"({"success": true, "errorCode": 0, "missionsList": [)" + list + "]}");
    WalletStage::Play();
    Await();
    Manager().OnClickOpenDialog();
    Await();
    RunFrames(2);
  }

  void Answer(std::string body) { server.AnswerWith({.body = std::move(body)}); }
  MissionManager& Manager() { return *Locate<MissionManager>(); }
  MissionDialog& Dialog() { return Find<MissionDialog>("/Missions"); }
  // at() throws for an index beyond the rows, so a list that came out too short stops the test
  // there.
  MissionItemReference& Row(size_t index) { return *Dialog().Rows().at(index); }
  bool Shows(const MissionItemReference& row, std::string_view part) { return row.Self().Find(part)->IsActive(); }
  std::vector<std::string> Toasts() { return ToastManager::instance->shown.Take(); }
  std::vector<platform::Intent> Intents() { return device.handset.intents.Take(); }
};

TEST_F(Missions, TheRatingMissionAsksForStarsAndTheOthersOpenTheirLink) {
  Open({Mission(1), Mission(2)});
  // Clears the intents of the start, so the later check for none concerns the click alone.
  Intents();
  Row(0).OnClickGoChallenge();
  EXPECT_TRUE(Find("/Rating/Dialog").IsActiveInScene());
  EXPECT_TRUE(Intents().empty());
  EXPECT_TRUE(Shows(Row(0), "Buttons/Done"));

  Row(1).OnClickGoChallenge();
  const std::vector<platform::Intent> opened = Intents();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].data, "https://example.com/2");
}

TEST_F(Missions, TheClaimCountdownRunsOnlyForTheLastMinute) {
  // 60 and 61 seconds lie on either side of the limit: the first row counts down, the second only
  // shows its wait.
  Open({Mission(1, R"("checkState": 1, "claimTimeRemaining": 60)"),
        Mission(2, R"("checkState": 1, "claimTimeRemaining": 61)")});
  EXPECT_TRUE(Shows(Row(0), "Buttons/Ready/Wait"));
  EXPECT_TRUE(Shows(Row(1), "Buttons/Ready/Wait"));
  const std::string before = Row(1).Self().Find("Buttons/Ready/Wait/Time")->Get<engine::Label>().Text();
  // 63 seconds would outlast both waits, so the second row's unchanged text proves that it was not
  // counting.
  RunSeconds(63);
  EXPECT_FALSE(Shows(Row(0), "Buttons/Ready/Wait"));
  EXPECT_TRUE(Shows(Row(1), "Buttons/Ready/Wait"));
  EXPECT_EQ(Row(1).Self().Find("Buttons/Ready/Wait/Time")->Get<engine::Label>().Text(), before);
}

TEST_F(Missions, RefusedReportsAndClaimsSayWhy) {
  Open({Mission(1, R"("checkState": 1)"), Mission(2)});
  Toasts();
  // Code 42 is not a known one and gets the same connection error text as 8.
  const std::pair<int, const char*> reports[] = {{6, "زمان ماموریت منقضی شده"},
                                                 {7, "کد صحیح نیست"},
                                                 {8, "خطا در اتصال"},
                                                 {9, "قبلا جایزه رو گرفتید"},
                                                 {42, "خطا در اتصال"}};
  for (const auto& [code, text] : reports) {
    Answer(fmt::format(R"({{"success": false, "errorCode": {}}})", code));
    Row(1).OpenUrl();
    Await();
    const std::vector<std::string> toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.front(), text);
  }
  // The codes have their own meaning for claims: 6 says here that the reward was already taken,
  // but in a report that the time has run out.
  const std::pair<int, const char*> claims[] = {{6, "قبلا جایزه رو دریافت کردید!"},
                                                {7, "نتیجه مشخص نشده، باید صبر کنی هنوز!"},
                                                {10, "هنوز ماموریت رو انجام ندادی"},
                                                {3, "خطا در اتصال"}};
  for (const auto& [code, text] : claims) {
    Answer(fmt::format(R"({{"success": false, "errorCode": {}}})", code));
    Row(0).OnClickClaimReward();
    Await();
    const std::vector<std::string> toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.front(), text);
    // A refused claim leaves the row ready, so the next pass of the loop can claim again.
    EXPECT_TRUE(Shows(Row(0), "Buttons/Ready"));
  }
}

TEST_F(Missions, AMoneyRewardClaimedByItsCodeIsSavedAtOnceAndOpensTheMissionsWaitingForIt) {
  // The required ids are separated by slashes. The first mission waits for 2, which is in the
  // list, and 99, which is not.
  Open({Mission(1, R"("requiredMissionIds": "2/99", "prizeType": 1)"),
        Mission(2, R"("hasCodeValidation": true, "prizeType": 1, "prizeAmount": 750)")});
  EXPECT_TRUE(Shows(Row(0), "Top/Side/Lock"));
  EXPECT_FALSE(Shows(Row(0), "Buttons/Go"));
  const int64_t before = Money();
  // This one answer serves the code report and the claim alike. With timeToCheck at 0 there is no
  // wait, and the row reaches Claimed without a click on the claim button.
  Answer(R"({"success": true, "errorCode": 0, "timeToCheck": 0})");
  Row(1).OnClickGoChallenge();
  Row(1).Self().Find("Code/Input")->Get<engine::TextInput>().SetText("1234");
  Row(1).OnClickSendCode();
  Await();
  EXPECT_TRUE(Shows(Row(1), "Buttons/Claimed"));
  EXPECT_EQ(Money(), before + 750);
  // The key is a prefix followed by the id of the current map. Loading by it reads the saved
  // record and not the running balance, so it proves that the reward was written.
  const std::string key =
      fmt::format("{}{}", SaveManager::PlayerProperties, GameDataLoader::current->currentMapData->id);
  EXPECT_EQ(SaveManager::Load<PropertiesManager::PropertyData>(key).money, before + 750);
  EXPECT_FALSE(Shows(Row(0), "Top/Side/Lock"));  // Mission 99 is in no row, and holds nothing back.
  EXPECT_TRUE(Shows(Row(0), "Buttons/Go"));
}

TEST_F(Missions, OfflineTheDialogStaysShutAndTheCallerIsTold) {
  Open({Mission(1)});
  Dialog().OnClickCloseDialog();
  Toasts();
  device.handset.isOnline = false;
  Manager().OpenDialog(Say("freed"));
  // There is no Await before this check: without a connection the callback must run inside
  // OpenDialog.
  EXPECT_EQ(heard, std::vector<std::string>{"freed"});
  EXPECT_FALSE(Dialog().IsOpen());
  EXPECT_EQ(Toasts().size(), 1u);
  device.handset.isOnline = true;
}

TEST_F(Missions, HostileTextsALongListAndBrokenPicturesLeaveAUsableDialog) {
  std::vector<std::string> missions;
  // Odd ids get a title with placeholders, a direction mark, an emoji and a control character;
  // even ids get a two-line description and required ids that are not numbers.
  for (int id = 1; id <= 150; ++id) {
    missions.push_back(Mission(id, id % 2 ? R"("title": "{0} %s \u202E\ud83d\ude00 \u0001", "textToCopy": "{}")"
                                          : R"("description": "یک\ndو", "requiredMissionIds": "abc/mobile/")"));
  }
  Open(missions);
  RunSeconds(1);
  ASSERT_EQ(Dialog().Rows().size(), 150u);
  EXPECT_EQ(Row(0).Self().Find("Top/Body/Title")->Get<engine::Label>().Text(), "{0} %s \u202E\U0001F600 \x01");
  EXPECT_EQ(Row(0).Self().Find("Copy/Code")->Get<engine::Label>().Text(), "{}");
  EXPECT_TRUE(Shows(Row(1), "Top/Side/More"));
  Dialog().OnClickCloseDialog();
  EXPECT_FALSE(Dialog().IsOpen());
}

}  // namespace
}  // namespace pelmora

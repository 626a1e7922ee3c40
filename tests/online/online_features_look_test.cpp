/*
 * Walks through the news pop-up, the news list, the missions and the prizes, and saves a picture
 * at each stop, once per locale. The scripted server gives one body to every request, so the start
 * of the game and each dialog read their own part of it. The order matters: the account is filled
 * in only after the start, each dialog is closed before the next one opens, and the preferences
 * are wiped at the end of a pass. Nothing about the look is asserted.
 */
#include <cstdlib>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "online/limited_prizes/limited_prizes_dialog.h"
#include "online/limited_prizes/limited_prizes_item_reference.h"
#include "online/limited_prizes/limited_prizes_manager.h"
#include "online/missions/mission_dialog.h"
#include "online/missions/mission_item_reference.h"
#include "online/missions/mission_manager.h"
#include "online/news/news_dialog.h"
#include "online/news/news_manager.h"
#include "online/news/news_pop_up.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

/// One answer that serves every list: news, missions and prizes.
constexpr const char* kLists = R"({"success": true, "errorCode": 0,
  "newsList": [
    {"id": 2, "title": "Season table", "description": "Trade your mined coins and climb the season table. A new season begins every thirty days.",
     "actionLink": "https://example.com/", "actionText": "Rules", "isPopup": 1},
    {"id": 1, "title": "Welcome", "description": "The code of the news mission: 2468"}],
  "missionsList": [
    {"id": 1, "title": "Rate the game", "actionBtnText": "Rate", "prizeType": 3, "prizeAmount": 10},
    {"id": 2, "title": "Find the code", "actionBtnText": "Enter code", "prizeType": 1, "prizeAmount": 500,
     "hasCodeValidation": true, "checkState": 2, "isClaimed": true},
    {"id": 3, "title": "Read the rules", "actionBtnText": "Read", "prizeType": 2, "prizeAmount": 300,
     "checkState": 1, "claimTimeRemaining": 45, "remainingTime": 3000},
    {"id": 4, "title": "Share your code", "actionBtnText": "Start", "prizeType": 2, "prizeAmount": 1000,
     "requiredMissionIds": "3/mobile", "ShowPlayerCode": 1, "description": "Send your player code to your friends."}],
  "rewardsList": [
    {"id": 1, "coinName": "Sprint", "coinNameFa": "Sprint", "coinAmount": "25", "price": 2000, "allCapacity": 100, "capacity": 63},
    {"id": 2, "coinName": "Stamina", "coinNameFa": "Stamina", "coinAmount": "1500.25", "price": 0, "allCapacity": 20, "capacity": 1},
    {"id": 3, "coinName": "Champion", "coinNameFa": "Champion", "coinAmount": "0.05", "price": 50000, "allCapacity": 5,
     "capacity": 0, "isExpired": 1},
    {"id": 4, "coinName": "Pace", "coinNameFa": "Pace", "coinAmount": "3", "price": 900, "allCapacity": 9, "capacity": 2,
     "checkState": 1}]})";

/// Pictures of the news, missions and prizes dialogs in both locales, for a person to judge. It runs only with
/// PELMORA_SHOTS set to the folder for them.
struct OnlineLook : test::OnlineStage {
  // The locale in the file name keeps the second pass from overwriting the pictures of the first,
  // as both use the same names.
  void Shoot(const std::string& name) {
    RunSeconds(0.6);  // The pop of the dialog.
    const engine::Picture picture = world.Service<engine::Renderer>().TakePicture();
    const engine::Locale locale = world.Service<engine::Localization>().Selected();
    engine::WritePng(picture, fmt::format("{}/{}_{}.png", folder, name, EnumName(locale)));
  }

  // getenv returns null for an unset variable, and a std::string must not be built from null,
  // hence the check before the use. Unset and set to nothing both end as an empty folder, which
  // skips the test.
  std::string folder = std::getenv("PELMORA_SHOTS") ? std::getenv("PELMORA_SHOTS") : "";
};

TEST_F(OnlineLook, EveryDialog) {
  if (folder.empty()) GTEST_SKIP() << "PELMORA_SHOTS is not set";
  world.Service<engine::Screen>().Resize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
  ServerManager::LocalIp->iran = true;
  server.AnswerWith({.body = kLists});
  for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
    world.Service<engine::Localization>().Select(locale);
    // Names the base's Play, since OnlineStage::Play would replace kLists with a plain success
    // during the start and with an empty answer after it.
    WalletStage::Play();
    Await();
    PlayerServerData& account = *ServerManager::PlayerServerData;  // After the start's answers, which rebuild it.
    account.authDone = 1;
    account.vtRegistered = 1;
    // Covers the prizes at 2,000 and 900 coins, but not the one at 50,000.
    account.starCoins = 12'000;
    Shoot("news_pop_up");
    Find<NewsPopUp>("/News Pop Up").OnClickClose();

    Find<NewsManager>("/Managers/News").OnClickOpenDialog();
    Await();
    Shoot("news");
    Find<NewsDialog>("/News").CloseDialog();

    Locate<MissionManager>()->OnClickOpenDialog();
    Await();
    Shoot("missions");
    MissionDialog& missions = Find<MissionDialog>("/Missions");
    // Mission 4 is the last in kLists and the only one with requiredMissionIds, so this step
    // relies on the rows keeping the order of the list.
    missions.Rows().back()->OnClickLock();
    Shoot("missions_needs");
    missions.OnClickCloseMissionIdDialog();
    missions.OpenVantrelDialog(*missions.Rows().front());
    Shoot("missions_sign_up");
    missions.OnClickCloseDialog();

    Locate<LimitedPrizesManager>()->OnClickOpenDialog();
    Await();
    Shoot("prizes");
    // Prizes 1 and 2 are the ready ones: prize 3 is expired with no capacity left, and prize 4 has
    // checkState 1.
    Find<LimitedPrizesItemReference>("/Limited Prizes/Dialog/Panel/List/Content/Ready/Prize").OnClickClaim();
    Shoot("prizes_buy");
    Find<LimitedPrizesDialog>("/Limited Prizes").OnClickCloseDialog();
    device.preferences.DeleteAll();  // The other locale sees the same news as new.
  }
}

}  // namespace
}  // namespace pelmora

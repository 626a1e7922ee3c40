/*
 * Decides what is new by comparing item ids with two marks kept in the preferences, one for the
 * badge and one for the pop-up. At the start the answer goes to Initialize, which reads both marks
 * and can advance only the pop-up one. A click asks again, and that answer goes to OnGetNewsList,
 * which sets both marks, hides the badges and opens the dialog.
 */
#include "online/news/news_manager.h"

#include <algorithm>

#include "framework/registry/service_locator.h"
#include "framework/widgets/extra_button_manager.h"
#include "online/news/news_dialog.h"
#include "online/news/news_pop_up.h"
#include "online/server/server_manager.h"
#include "platform/device.h"

namespace pelmora {
namespace {

platform::Preferences& Preferences() { return Service<platform::Device>().preferences; }

int HighestId(const std::vector<NewsItem>& items, int whenEmpty) {
  if (items.empty()) return whenEmpty;
  return std::ranges::max(items, {}, &NewsItem::id).id;
}

}  // namespace

void NewsManager::OnWake() { ShowBadges(false); }

void NewsManager::OnFirstRun() {
  if (!ServerManager::LocalIp->iran) return;
  serverManager = Locate<ServerManager>();
  serverManager->GetNewsList({this, &NewsManager::Initialize}, {}, true);
}

void NewsManager::ShowBadges(bool shown) {
  for (const Ref<Object>& badge : notificationObjects) badge->SetActive(shown);
}

void NewsManager::Initialize(const GetNewsListResult& answer) {
  const int newest = HighestId(answer.newsList, -1);
  // For an empty list newest is -1, and with no saved mark -1 < -1 is false, so no badge shows.
  const bool hasNew = Preferences().GetInt(CheckNewNewsKey, -1) < newest && ServerManager::LocalIp->iran;
  ShowBadges(hasNew);
  if (hasNew && notificationId < 0) notificationId = extraButtonManager->AddNotification();
  // Leaving here keeps the pop-up mark as it was, so the item can still pop up at a later start.
  if (*ServerManager::firstLogin) return;

  const int shownUpTo = Preferences().GetInt(CheckNewPopUpNewsKey, -1);
  const auto popUp = std::ranges::find_if(
      answer.newsList, [shownUpTo](const NewsItem& item) { return item.id > shownUpTo && item.isPopup != 0; });
  if (popUp == answer.newsList.end()) return;
  Preferences().SetInt(CheckNewPopUpNewsKey, popUp->id);
  newsPopUp->Open(*popUp);
}

void NewsManager::OnClickOpenDialog() {
  if (!serverManager) serverManager = Locate<ServerManager>();
  serverManager->GetNewsList({this, &NewsManager::OnGetNewsList}, {}, false);
}

void NewsManager::CheckNotification(const GetNewsListResult& answer) {
  const int newest = HighestId(answer.newsList, 0);
  // The old mark is read before it is overwritten, as the dialog needs it: with 4 saved and items
  // up to 6, rows 5 and 6 are marked new.
  lastNewsId = Preferences().GetInt(CheckNewNewsKey, -1);
  Preferences().SetInt(CheckNewNewsKey, newest);
  Preferences().SetInt(CheckNewPopUpNewsKey, newest);
}

void NewsManager::OnGetNewsList(const GetNewsListResult& answer) {
  CheckNotification(answer);
  ShowBadges(false);
  newsDialog->OpenDialog(answer.newsList, lastNewsId);
  if (notificationId > 0) {
    extraButtonManager->RemoveNotification(notificationId);
    notificationId = -1;
  }
}

}  // namespace pelmora

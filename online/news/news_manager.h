#pragma once

#include <string_view>
#include <vector>
#include "framework/vocabulary.h"

#include "online/server/community_answers.h"

namespace pelmora {

class ExtraButtonManager;
class NewsDialog;
class NewsPopUp;
class ServerManager;

/// The news of the region-bound edition: a quiet read at the start sets the heads-up badge and may open one new item
/// as a pop-up; the news button reads the list again and opens the dialog.
class NewsManager : public Component {
 public:
  static constexpr std::string_view CheckNewNewsKey = "CheckNewNewsKey";
  static constexpr std::string_view CheckNewPopUpNewsKey = "CheckNewPopUpNewsKey";

  void OnClickOpenDialog();
  void Initialize(const GetNewsListResult& answer);
  void CheckNotification(const GetNewsListResult& answer);

 private:
  void OnWake() override;
  void OnFirstRun() override;
  void OnGetNewsList(const GetNewsListResult& answer);
  void ShowBadges(bool shown);

  Ref<ExtraButtonManager> extraButtonManager;
  Ref<NewsDialog> newsDialog;
  Ref<NewsPopUp> newsPopUp;
  std::vector<Ref<Object>> notificationObjects;
  Ref<ServerManager> serverManager;
  int lastNewsId = -1;
  int notificationId = -1;

  BIND_FIELDS(extraButtonManager, newsDialog, newsPopUp, notificationObjects)
  BIND_METHODS(OnClickOpenDialog)
};

}  // namespace pelmora

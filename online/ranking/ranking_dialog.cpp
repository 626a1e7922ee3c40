/*
 * Requests one leaderboard and lays it out: the first players go to the fixed podium items, the
 * rest to rows made from a template. Both kinds of board end in Fill, which shows the dialog at
 * once and then starts the banner's download. The banner comes in later through OnBanner and
 * ShowBanner, so the players never wait for it. At most one download is remembered, in
 * bannerDownload, and a new Fill cancels it first.
 */
#include "online/ranking/ranking_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/device/analytics_manager.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "online/server/server_manager.h"

namespace pelmora {

void RankingDialog::OpenDialog(int type) {
  if (!serverManager) serverManager = Locate<ServerManager>();
  const Callback<int> refused{this, [this](int) { CloseDialog(); }};
  const Callback<> failed{this, &RankingDialog::CloseDialog};
  if (type == MainBoard) {
    // The analytics event is sent from the answer, so a board that was refused or failed is not
    // counted as opened.
    const auto shown = [this](const MainRanking& board) {
      SetMainRankingInfo(board);
      AnalyticsManager::instance->Custom("Open_Rankin");
    };
    serverManager->GetMainRanking({this, shown}, refused, failed);
  } else {
    const auto shown = [this](const SeasonRanking& board) {
      SetSeasonRankingInfo(board);
      AnalyticsManager::instance->Custom("Open_Rankin");
    };
    serverManager->GetSeasonRanking({this, shown}, refused, failed);
  }
}

void RankingDialog::SetMainRankingInfo(const MainRanking& board) { Fill(board, false); }

void RankingDialog::SetSeasonRankingInfo(const SeasonRanking& board) {
  // The time label is optional, so a dialog without one can still show the season's players.
  if (seasonRankingRemainingTime) seasonRankingRemainingTime->SetText(TimeToString(board.remainingTime));
  Fill(board, true);
}

void RankingDialog::Fill(const MainRanking& board, bool season) {
  for (auto row = rankingItems.rbegin(); row != rankingItems.rend(); ++row) (*row)->Self().Destroy();
  rankingItems.clear();

  const int players = Count(board.Items);
  // With 3 podium items and 2 players, the third item is hidden and the loop below makes no row.
  // With 5 players, the podium takes places 1 to 3 and the rows show 4 and 5.
  for (int place = 0; place < Count(topRankingItems); ++place) {
    // A place of the podium that nobody holds is not shown.
    topRankingItems[place]->Self().SetActive(place < players);
    if (place < players) topRankingItems[place]->Fill(board.Items[place], place + 1, *avatarsInfo);
  }
  for (int place = Count(topRankingItems); place < players; ++place) {
    auto& row = rankingItemTemplate.Create(*parentRankingItem).Get<RankingItem>();
    rankingItems.push_back(row);
    row.Fill(board.Items[place], place + 1, *avatarsInfo);
  }

  isOpen = true;
  dialogObject->SetActive(true);
  bannerLink = board.BannerLink;
  const OptionalRef<Object>& banner = season ? bannerSeasonRanking : bannerMainRanking;
  const OptionalRef<Object>& loading = season ? bannerSeasonRankingLoading : bannerMainRankingLoading;
  if (banner) banner->SetActive(false);
  if (loading) loading->SetActive(true);
  // The exchange empties bannerDownload before the cancel, so the old id is not kept. Without the
  // cancel, the picture of an earlier board could land on this one.
  if (bannerDownload) Service<WebPictures>().Cancel(*std::exchange(bannerDownload, std::nullopt));
  // With no image address the banner stays hidden, and ShowBanner also takes away the loading mark
  // set just above.
  if (board.BannerImage.empty()) return ShowBanner(nullptr, season);
  bannerDownload = Service<WebPictures>().Download(
      board.BannerImage, {this, [this, season](const WebPicture& picture) { OnBanner(picture, season); }});
}

void RankingDialog::OnBanner(const WebPicture& picture, bool season) {
  // The request is over, so its id is dropped and the next Fill has nothing to cancel.
  bannerDownload.reset();
  if (!picture.sprite) log::Warning("Error: {}", picture.error);
  ShowBanner(picture.sprite, season);
}

void RankingDialog::ShowBanner(std::shared_ptr<const engine::Sprite> picture, bool season) {
  const OptionalRef<Object>& banner = season ? bannerSeasonRanking : bannerMainRanking;
  const OptionalRef<engine::Image>& texture = season ? textureBannerSeasonRanking : textureBannerMainRanking;
  // A banner that cannot be had stays hidden, and its board is whole without it.
  const bool shown = picture != nullptr;
  if (shown && texture) texture->SetSprite(picture);
  if (banner) banner->SetActive(shown);
  // Both loading marks are hidden, whichever board the picture was for.
  for (const OptionalRef<Object>* loading : {&bannerMainRankingLoading, &bannerSeasonRankingLoading}) {
    if (*loading) (*loading)->SetActive(false);
  }
}

void RankingDialog::OnBannerImageClick() {
  // A board that came without a link makes the click do nothing.
  if (!bannerLink.empty()) KeslinAndroidHelper::instance->OpenWebPage(WebPictures::Resolve(bannerLink));
}

void RankingDialog::CloseDialog() {
  isOpen = false;
  dialogObject->SetActive(false);
}

}  // namespace pelmora

#pragma once

#include <optional>

#include "framework/device/web_picture.h"
#include "online/ranking/ranking_item.h"

namespace pelmora {

class ServerManager;

/// One leaderboard of brand coins, the all-time or the season's: a podium of the first places, a row for each further
/// player, and a banner with its link; the season's also shows the time that it has left.
class RankingDialog : public Component {
 public:
  static constexpr int MainBoard = 0;
  static constexpr int SeasonBoard = 1;

  /// Asks for the board; it shows once the answer is in, and closes if none comes.
  void OpenDialog(int type);
  void CloseDialog();
  void OnBannerImageClick();

  void SetMainRankingInfo(const MainRanking& board);
  void SetSeasonRankingInfo(const SeasonRanking& board);

  bool IsOpen() const { return isOpen; }

 private:
  void Fill(const MainRanking& board, bool season);
  void OnBanner(const WebPicture& picture, bool season);
  void ShowBanner(std::shared_ptr<const engine::Sprite> picture, bool season);

  Ref<Object> dialogObject;
  Ref<Object> parentRankingItem;
  Template rankingItemTemplate;
  Asset<pelmora::AvatarsInfo> avatarsInfo;
  std::vector<Ref<RankingItem>> topRankingItems;  ///< The podium, first place first.
  std::vector<Ref<RankingItem>> rankingItems;
  OptionalRef<engine::Label> seasonRankingRemainingTime;
  OptionalRef<Object> bannerMainRanking;
  OptionalRef<Object> bannerMainRankingLoading;
  OptionalRef<engine::Image> textureBannerMainRanking;
  OptionalRef<Object> bannerSeasonRanking;
  OptionalRef<Object> bannerSeasonRankingLoading;
  OptionalRef<engine::Image> textureBannerSeasonRanking;
  std::string bannerLink;
  std::optional<WebPictures::RequestId> bannerDownload;
  bool isOpen = false;
  Ref<ServerManager> serverManager;

  BIND_FIELDS(dialogObject, parentRankingItem, rankingItemTemplate, avatarsInfo, topRankingItems,
              seasonRankingRemainingTime, bannerMainRanking, bannerMainRankingLoading, textureBannerMainRanking,
              bannerSeasonRanking, bannerSeasonRankingLoading, textureBannerSeasonRanking)
  BIND_METHODS(OnBannerImageClick)
};

}  // namespace pelmora

#pragma once

#include "online/server/request_result.h"

namespace pelmora {

/// One piece of news.
struct NewsItem {
  int id = 0;
  std::string title;
  std::string description;
  std::string banner_wide;
  std::string banner_full;
  std::string actionLink;
  std::string actionText;
  int isPopup = 0;

  BIND_FIELDS(id, title, description, banner_wide, banner_full, actionLink, actionText, isPopup)
};

/// The news.
struct GetNewsListResult : RequestResult {
  std::vector<NewsItem> newsList;

  BIND_BASE(RequestResult)
  BIND_FIELDS(newsList)
};

/// One row of a ranking.
struct PlayerData {
  std::string nickName;
  int starCoins = 0;
  int avatarId = 0;
  int id = 0;

  BIND_FIELDS(nickName, starCoins, avatarId, id)
};

/// The all-time ranking. It is a cached file, so it says nothing of success.
struct MainRanking {
  std::string BannerImage;
  std::string BannerLink;
  std::vector<PlayerData> Items;

  BIND_FIELDS(BannerImage, BannerLink, Items)
};

/// The season's ranking.
struct SeasonRanking : MainRanking {
  int64_t remainingTime = 0;

  BIND_BASE(MainRanking)
  BIND_FIELDS(remainingTime)
};

/// A player who came by invitation.
struct FriendDetails {
  int id = 0;
  std::string nickName;
  int starCoins = 0;
  int avatarId = 0;
  bool isRegistered = false;

  BIND_FIELDS(id, nickName, starCoins, avatarId, isRegistered)
};

/// Those whom the player has invited.
struct FriendsList : RequestResult {
  int friendsCount = 0;
  std::vector<FriendDetails> friendsList;

  BIND_BASE(RequestResult)
  BIND_FIELDS(friendsCount, friendsList)
};

/// One mission.
struct MissionsDetail {
  int id = 0;
  std::string title;
  std::string description;
  std::string icon;
  std::string actionLink;
  bool hasCodeValidation = false;
  std::string actionBtnText;
  int prizeType = 0;
  int prizeAmount = 0;
  bool isExpired = false;
  int64_t remainingTime = 0;
  int checkState = 0;
  bool isClaimed = false;
  int64_t claimTimeRemaining = 0;
  std::string requiredMissionIds;  ///< Joined with "/".
  std::string textToCopy;
  int missionType = 0;
  int ShowPlayerCode = 0;

  BIND_FIELDS(id, title, description, icon, actionLink, hasCodeValidation, actionBtnText, prizeType, prizeAmount,
              isExpired, remainingTime, checkState, isClaimed, claimTimeRemaining, requiredMissionIds, textToCopy,
              missionType, ShowPlayerCode)
};

/// The missions.
struct MissionsList : RequestResult {
  std::vector<MissionsDetail> missionsList;

  BIND_BASE(RequestResult)
  BIND_FIELDS(missionsList)
};

/// The answer to finishing a mission or claiming its reward.
struct MissionStatus : RequestResult {
  int64_t timeToCheck = 0;
  int64_t money = 0;
  int64_t starCoins = 0;
  int64_t gem = 0;

  BIND_BASE(RequestResult)
  BIND_FIELDS(timeToCheck, money, starCoins, gem)
};

}  // namespace pelmora

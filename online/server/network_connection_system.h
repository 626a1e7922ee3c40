#pragma once

#include "framework/vocabulary.h"
#include "platform/http/http_message.h"

namespace pelmora {

/// The game server's addresses, and the one place where the game talks HTTP. A request reports exactly one outcome, or
/// none if it is cancelled. An answer that its callback throws on counts as a failure.
class NetworkConnectionSystem {
 public:
  using Path = std::string_view;
  using OnAnswer = Callback<const std::string&>;

  // Relative to BaseAPI_Address.
  static constexpr Path GET_TIME_API = "time.php";
  static constexpr Path PlayerLogin_API = "PlayerLogin.php";
  static constexpr Path RegisterNewPlayer_API = "RegisterNewPlayer.php";
  static constexpr Path UpdatePlayerName_API = "UpdatePlayerName.php";
  static constexpr Path EnterReferralCode = "EnterReferralCode.php";
  static constexpr Path EnterMobileNumber = "EnterMobileNumber-V2.php";
  static constexpr Path EnterMobileAuthCode = "EnterMobileAuthCode-V2.php";
  static constexpr Path UpgradeStarCoinBooster = "UpgradeStarCoinBooster.php";
  static constexpr Path PlayerEarnedPoint = "PlayerEarnedPoint.php";
  static constexpr Path PlayerEarnedGem = "PlayerEarnedGem.php";
  static constexpr Path PlayerUpdateData = "PlayerUpdateData.php";
  static constexpr Path ActivateSpecialItems = "ActivateSpecialItems-V2.php";
  static constexpr Path IAP_GetShopDetails = "IAP_GetShopDetails.php";
  static constexpr Path IAP_Check = "IAP_Check.php";
  static constexpr Path GetNewsList = "GetNewsList.php";
  static constexpr Path PlayerClaimLimitedReward = "PlayerClaimLimitedReward.php";
  static constexpr Path GetLimitedRewardsList = "GetLimitedRewardsList.php";
  static constexpr Path CheckForSystemMission = "CheckForSystemMission.php";
  static constexpr Path MAIN_RANKING_API = "RankingsCache/MainRanking.json";
  static constexpr Path SEASON_RANKING_API = "RankingsCache/SeasonRanking.json";
  static constexpr Path GET_MISSIONS_LIST = "GetMissionsList.php";
  static constexpr Path PLAYER_MISSION_FINISHED = "PlayerMissionFinished-V3.php";
  static constexpr Path PLAYER_CLAIM_MISSION_REWARD = "PlayerClaimMissionReward.php";
  static constexpr Path GET_FRIENDS_LIST = "GetFriendsList.php";

  // Absolute, on the host of the `serverHost` setting.
  static std::string Domain();
  static std::string BaseAPI_Address() { return Domain() + "V1.0/"; }
  static std::string WinnerLotteryLink() { return Domain() + "Lottery_Winners.txt"; }
  static std::string Terms_And_Conditions() { return Domain() + "TermsAndConditions.html"; }

  /// Posts a form.
  static void ConnectToApi(Path url, platform::Form forms, Callback<> onErrorAction, OnAnswer oConnectAction,
                           bool canBeCanceled);

  /// A plain read.
  static void ConnectToApi(Path url, Callback<> onErrorAction, OnAnswer oConnectAction, bool canBeCanceled);

  /// A plain read of an absolute address.
  static void ConnectDirectToApi(std::string url, Callback<> onErrorAction, OnAnswer oConnectAction,
                                 bool canBeCanceled);

  /// Silently ends every cancellable request and then, if there was one, raises OnCanceledConnection.
  static void CanceledConnectToApi();
  static Event<>& OnCanceledConnection();
  static bool Cancelable();
};

}  // namespace pelmora

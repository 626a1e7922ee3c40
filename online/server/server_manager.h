#pragma once

#include "online/server/account_answers.h"
#include "online/server/community_answers.h"
#include "online/server/local_ip.h"
#include "online/server/server_connection.h"
#include "online/server/shop_answers.h"

namespace engine {
class VectorImage;
}

namespace pelmora {

/// The scene's one way to the game server. An operation shows the loading panel if the player waits for it, applies the
/// answer to the account, and ends in `onSuccess`, in `onError` with the server's code, or in `onFailed` when no usable
/// answer came. Any callback may be empty. It also uploads the account every five minutes.
class ServerManager : public Component {
 public:
  template <class Record>
  using OnRecord = Callback<const Record&>;
  using OnCode = Callback<int>;

  static constexpr float TimeUpdateData = 300;
  /// Codes that the server answers to every form, whatever it asks: each has a dialog of its own.
  static constexpr int kUnderMaintenance = 503;
  static constexpr int kNewVersionNeeded = 600;

  // These outlast scenes.
  static inline PerGame<pelmora::PlayerServerData> PlayerServerData;
  static inline PerGame<pelmora::LocalIp> LocalIp;
  static inline PerGame<bool> firstLogin;  ///< The account was registered in this run.
  static inline PerGame<std::optional<PhoneRegisteredResult>> RecoveryData;  ///< For the start-up scene to restore.

  static void SetLocalIP(const pelmora::LocalIp& localIp) { *LocalIp = localIp; }

  void ShowLoadingPanel();
  void HideLoadingPanel();
  void SuccessConnection() { HideLoadingPanel(); }
  void FailedConnection() { HideLoadingPanel(); }
  void OnClickCanselConnection() { serverConnection.CanselConnection(); }

  /// Hides the panel and shows what the code calls for, if anything. Code -1 is a toast only with `allError`.
  void ErrorConnection(int errorIndex, bool allError);
  void OnError() { ErrorConnection(kNoAnswer, true); }

  // The account.
  void PlayerRegister(OnRecord<PlayerRegisterResult> onSuccess, OnCode onError, Callback<> onFailed);
  void PlayerLogin(OnRecord<PlayerLoginResult> onSuccess, OnCode onError, Callback<> onFailed);
  void PlayerUpdateData();
  void PlayerProfileEdit(const std::string& name, int avatarId, Callback<> onSuccess, OnCode onError,
                         Callback<> onFailed);
  void PlayerReferralCode(const std::string& code, Callback<> onSuccess, OnCode onError, Callback<> onFailed);
  void PlayerPhoneCheck(const std::string& phoneNumber, int gender, int age, bool recovery, Callback<int64_t> onSuccess,
                        OnCode onError, Callback<> onFailed);
  void PlayerPhoneRegister(const std::string& code, bool recovery, Callback<> onSuccess, OnCode onError,
                           Callback<> onFailed);
  void CheckSystemMission(OnRecord<CheckForSystemMission> onSuccess, Callback<> onFailed);

  // Other players, news and missions. With `firstLoad` a list is read unseen: no panel and no error display.
  void GetMainRanking(OnRecord<MainRanking> onSuccess, OnCode onError, Callback<> onFailed);
  void GetSeasonRanking(OnRecord<SeasonRanking> onSuccess, OnCode onError, Callback<> onFailed);
  void GetFriendsList(OnRecord<FriendsList> onSuccess, OnCode onError, Callback<> onFailed);
  void GetWinnerLottery(OnRecord<std::string> onSuccess, OnCode onError, Callback<> onFailed);
  void GetNewsList(OnRecord<GetNewsListResult> onSuccess, Callback<> onFailed, bool firstLoad);
  void MissionsList(OnRecord<pelmora::MissionsList> onSuccess, OnCode onError, Callback<> onFailed, bool firstLoad);
  void PlayerMissionFinished(const MissionsDetail& details, const std::string& validCode,
                             OnRecord<MissionStatus> onSuccess, OnCode onError, Callback<> onFailed);
  void PlayerClaimMissionReward(const MissionsDetail& details, OnRecord<MissionStatus> onSuccess, OnCode onError,
                                Callback<> onFailed);

  // Earning and spending.
  void UpgradeVantrelPower(VanrelPowerType power, Callback<> onSuccess, OnCode onError, Callback<> onFailed);
  void PlayerEarnedCrypto(int count, int cityIndex, Callback<> onSuccess, OnCode onError, Callback<> onFailed);
  void ActivateSpecialItems(int cost, CostType costType, const std::string& type, const std::string& name,
                            Callback<> onSuccess, OnCode onError);
  void PlayerEarnedGem(int count, Callback<> onSuccess, Callback<> onError);
  void IAB_ShopItemsDetails(OnRecord<IAB_ShopItemsDetailsResult> onSuccess, Callback<> onFailed, bool firstLoad);
  void IAB_SendPurchase(const std::string& productId, const std::string& orderId,
                        OnRecord<IAB_SendPurchaseResult> onSuccess, Callback<> onFailed, OnCode onError);
  void GetLimitedRewardsList(OnRecord<LimitedRewardList> onSuccess, Callback<> onFailed, bool firstLoad);
  void PlayerClaimLimitedReward(int id, OnRecord<ClaimLimitedReward> onSuccess, OnCode onFailed);

  Event<> OnPlayerDataLoaded;

  /// The uploads that the server has taken since the scene began, for tools.
  int UploadsTaken() const { return uploadsTaken; }

 private:
  static constexpr int kNoAnswer = -1;

  using Reply = ServerConnection::Reply;

  void OnWake() override { serverConnection.OnCanceled.Add(this, &ServerManager::HideLoadingPanel); }
  void OnFrame() override;

  template <class Record>
  void SetPlayerData(const Record& record);

  /// Reads the answer as a Record, for `onSuccess` or else `onRefused`.
  template <class Record, class Function>
  Reply Expect(Function onSuccess, OnCode onRefused, Callback<> onFailed);
  template <class Ranking>
  Reply ExpectRanking(OnRecord<Ranking> onSuccess, OnCode onError, Callback<> onFailed);

  // The two orders in which a success is told: the caller last, or the caller while the account is still as it was.
  template <class Record, class Then>
  auto ApplyThen(Then onSuccess);
  template <class Record, class First>
  auto ApplyAfter(First onSuccess);

  // The caller's callback and then, unless the request was unseen, the error display.
  OnCode Refusal(OnCode onError, bool isUnseen = false);
  Callback<> Failure(Callback<> onFailed, bool isUnseen = false);

  /// The error display without its toast, and then the caller's callback.
  OnCode QuietRefusal(OnCode onError);

  Ref<Object> NewVersionDialog;
  Ref<Object> serverUnderMaintenanceDialog;
  Ref<Object> loadingPanel;
  Ref<engine::VectorImage> animatedImage;
  Ref<Object> closeButtonObject;

  ServerConnection serverConnection{*PlayerServerData};
  bool firstDataLoaded = false;
  double timer = 0;  ///< Real seconds since the last upload ended.
  bool connectingForUpdateData = false;
  int uploadsTaken = 0;

  BIND_FIELDS(NewVersionDialog, serverUnderMaintenanceDialog, loadingPanel, animatedImage, closeButtonObject)
  BIND_METHODS(OnClickCanselConnection)
};

}  // namespace pelmora

#pragma once

#include "framework/prices/product_cost.h"
#include "online/server/network_connection_system.h"
#include "online/server/player_server_data.h"

namespace pelmora {

/// Turns each server operation into one request, and hands back the answer's text. Requests that change what the player
/// owns cannot be cancelled: the server may already have carried them out.
class ServerConnection : public Tracked {
 public:
  /// Where a request's outcome goes. Offline, `actionFailed` runs inside the call.
  struct Reply {
    Callback<const std::string&> action;
    Callback<> actionFailed;
  };

  explicit ServerConnection(const PlayerServerData& account) : account(account) {}

  // The account.
  void PlayerRegister(const Reply& reply);
  void PlayerLogin(const Reply& reply);
  void PlayerUpdateData(const Reply& reply);
  void PlayerProfileEdit(const std::string& name, int avatarId, const Reply& reply);
  void PlayerReferralCode(const std::string& code, const Reply& reply);
  void PlayerPhoneCheck(const std::string& phoneNumber, int gender, int age, bool recovery, const Reply& reply);
  void PlayerPhoneRegister(const std::string& code, bool recovery, const Reply& reply);
  void CheckForSystemMission(const Reply& reply);

  // Other players, news and missions.
  void MainRanking(const Reply& reply);
  void SeasonRanking(const Reply& reply);
  void FriendsList(const Reply& reply);
  void WinnerLottery(const Reply& reply);
  void GetNewsList(const Reply& reply);
  void GetMissionsList(const Reply& reply);
  void PlayerMissionFinished(int missionId, const std::string& validCode, const Reply& reply);
  void PlayerClaimMissionReward(int missionId, const Reply& reply);

  // Earning and spending.
  void UpgradeVantrelPower(VanrelPowerType power, const Reply& reply);
  void PlayerEarnedPoint(int count, int cityIndex, const Reply& reply);
  void PlayerEarnedGem(int count, const Reply& reply);
  void ActivateSpecialItems(int cost, CostType costType, const std::string& type, const std::string& name,
                            const Reply& reply);
  void IAB_ShopItemsDetailsResult(const Reply& reply);
  void IAB_SendPurchaseResult(const std::string& productId, const std::string& orderId, const Reply& reply);
  void GetLimitedRewardsList(const Reply& reply);
  void PlayerClaimLimitedReward(int id, const Reply& reply);

  void CanselConnection() { NetworkConnectionSystem::CanceledConnectToApi(); }

  /// All the coin items ever mined on this device. It takes over, and saves, the miners' latest count.
  static int64_t GetCryptoEarned();

  bool Connecting = false;  ///< Follows the latest change; it is not a count.
  Event<> OnCanceled;       ///< Raised for each request of this connection that is cancelled.

 private:
  enum class Cancelling { Allowed, Never };

  void Connection(std::string_view url, platform::Form forms, const Reply& reply,
                  Cancelling cancelling = Cancelling::Allowed);
  void Connection(std::string_view url, const Reply& reply);

  /// What to hand the HTTP layer for a request that is about to leave; nothing, after failing it, when offline.
  std::optional<Reply> Begin(const Reply& reply, Cancelling cancelling);
  void OnCanceledConnection();

  const PlayerServerData& account;
};

}  // namespace pelmora

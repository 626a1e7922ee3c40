#pragma once

#include "framework/timing/time_counter_system.h"
#include "game/progression/shop/shop_dialog_free_reward_item.h"

namespace pelmora {

class PropertiesManager;

/// The shop's free reward: one of a cycle of rewards every four hours of the game server's time. Each time the shop
/// shows it, it reads the server's clock and counts down to the next; a claim pays once, and is saved with the wallet.
class ShopDialogFreeReward : public Component {
 public:
  static constexpr int64_t kRefreshSeconds = 4 * 60 * 60;

  /// Reads the server's time again, unless a read is on its way.
  void OnClickConnectToServer() { ConnectToServer(); }
  /// Pays the reward that is ready, and asks the server when the next one is.
  void OnClickClaimReward();
  /// Makes the reward ready now.
  void OnClickSkipTime();

  void OnChangeTime(int64_t time);
  void Refresh(bool ready);
  void SetTime(int64_t serverNow);

  /// One per started half hour that is left, beyond the first; at least 1.
  static int64_t SkipPrice(int64_t secondsLeft);

  int ItemIndex() const;
  bool IsReady() const { return isReady; }

 private:
  void OnWake() override;
  void OnEnable() override { ConnectToServer(); }
  void ConnectToServer();
  void OnTimeAnswer(const std::string& answer);
  void OnTimeFailed();

  Ref<engine::Label> timerText;
  OptionalRef<engine::Label> skipPriceText;  ///< With the skip button, which the shop does not place.
  Ref<Object> connectToServerObject;
  Ref<Object> connectFailToServerObject;
  std::vector<Ref<Object>> readyRewardObjects;
  std::vector<Ref<Object>> notReadyRewardObjects;
  std::vector<Ref<ShopDialogFreeRewardItem>> dialogFreeRewardItems;

  Ref<PropertiesManager> propertiesManager;
  int64_t dayIndex = 0;  ///< Rewards claimed so far.
  int64_t nextTime = 0;  ///< Server seconds at which the next is ready; 0 before the first read, -1 after a claim.
  bool connectToServer = false;
  bool isReady = false;
  TimeCounterSystem timeCounterSystem;

  BIND_FIELDS(timerText, skipPriceText, connectToServerObject, connectFailToServerObject, readyRewardObjects,
              notReadyRewardObjects, dialogFreeRewardItems)
  BIND_METHODS(OnClickConnectToServer, OnClickClaimReward, OnClickSkipTime)
};

}  // namespace pelmora

#pragma once

#include <functional>

#include "framework/vocabulary.h"

namespace pelmora {

/// A repeating free reward timed by the game server's clock, with save keys of its own that end in `KEY`: after a
/// fixed wait, or after each wait of a list in turn. The game does not use it yet.
class TimedReward : public Tracked {
 public:
  /// Waits in minutes, taken in turn; the last repeats.
  void Initialize(std::vector<int> mRewardsTimeArray, std::string m_Key);
  /// A fixed wait in seconds.
  void Initialize(int time, std::string m_Key);

  /// Asks the server's time, and claims the reward if it is due.
  void CheckForClaim();

  /// Brings the next reward `t` seconds nearer.
  void ReduceTime(int64_t t);

  /// Forgets all that was saved under the key.
  static void RemoveFile(const std::string& key);

  std::function<void()> OnActionError;
  std::function<void()> OnFreeRewardIsReady;
  std::function<void(int64_t)> OnFreeRewardIsNotReady;
  std::function<void(int64_t)> OnClaimReward;
  std::function<void()> OnCancelAPI;
  std::function<void(int64_t)> OnSetTime;

  int64_t nextRewardServerTime = 0;
  int64_t nextRewardLocalTime = 0;
  int64_t remainingTime = 0;
  int64_t localTime = 0;
  int nextTimeFreeRewardIndex = -1;
  std::vector<int> rewardTimeArray;
  int rewardTime = 0;
  std::string KEY = "s";

 private:
  void CheckDeviceClock();
  void Canceled() {
    if (OnCancelAPI) OnCancelAPI();
  }
  void OnServerTime(const std::string& answer);
  /// The next wait in seconds, with the index kept within the list.
  int64_t NextWait();
  void SaveTimes(int64_t serverNow);
  static int64_t DeviceSeconds();

  std::string Key(std::string_view name) const { return std::string(name) + KEY; }
};

}  // namespace pelmora

/*
 * Runs a reward countdown on two deadlines: the server one decides a claim, and the device one
 * only estimates the time left between server answers. Initialize loads both under the key and
 * reports from the device clock, or asks the server when a fixed wait has no saved device
 * deadline. CheckForClaim requests the server's time, and OnServerTime then starts, continues or
 * renews the wait. SaveTimes derives the device deadline anew from each such answer.
 */
#include "game/progression/shop/timed_reward.h"

#include <algorithm>

#include "framework/saves/save_manager.h"
#include "game/progression/shop/fix_server_time_bug.h"
#include "online/server/network_connection_system.h"
#include "platform/device.h"

namespace pelmora {
namespace {

constexpr int64_t kSecondsPerMinute = 60;

template <class F, class... Args>
void Tell(const F& handler, Args... args) {
  if (handler) handler(args...);
}

}  // namespace

int64_t TimedReward::DeviceSeconds() { return Service<platform::Device>().unixMilliseconds() / 1000; }

void TimedReward::Initialize(std::vector<int> mRewardsTimeArray, std::string m_Key) {
  rewardTimeArray = std::move(mRewardsTimeArray);
  KEY = std::move(m_Key);
  nextRewardServerTime = SaveManager::Load<int64_t>(Key(SaveManager::LastFreeCoin), 0);
  nextRewardLocalTime = SaveManager::Load<int64_t>(Key(SaveManager::LastFreeCoinLocal), 0);
  nextTimeFreeRewardIndex = SaveManager::Load<int>(Key(SaveManager::GotFreeCoinCount), -1);
  CheckDeviceClock();
}

void TimedReward::Initialize(int time, std::string m_Key) {
  rewardTime = time;
  KEY = std::move(m_Key);
  nextRewardServerTime = SaveManager::Load<int64_t>(Key(SaveManager::LastFreeCoin), 0);
  nextRewardLocalTime = SaveManager::Load<int64_t>(Key(SaveManager::LastFreeCoinLocal), 0);
  // Zero means no wait was saved, so the server is asked to start one instead of the reward being
  // reported as ready.
  if (nextRewardLocalTime == 0) return CheckForClaim();
  CheckDeviceClock();
}

void TimedReward::CheckDeviceClock() {
  localTime = DeviceSeconds();
  remainingTime = SaturatingSubtract(nextRewardLocalTime, localTime);
  Tell(OnSetTime, remainingTime);
  if (remainingTime <= 0) return Tell(OnFreeRewardIsReady);
  Tell(OnFreeRewardIsNotReady, remainingTime);
}

void TimedReward::CheckForClaim() {
  // Removing first keeps repeated calls from stacking up handlers.
  NetworkConnectionSystem::OnCanceledConnection().Remove(this, &TimedReward::Canceled);
  NetworkConnectionSystem::OnCanceledConnection().Add(this, &TimedReward::Canceled);
  NetworkConnectionSystem::ConnectToApi(NetworkConnectionSystem::GET_TIME_API, {this, [this] { Tell(OnActionError); }},
                                        {this, &TimedReward::OnServerTime}, true);
}

int64_t TimedReward::NextWait() {
  // A positive fixed wait wins over the list. The empty check must also come before the clamp,
  // whose upper bound would otherwise be -1.
  if (rewardTime > 0 || rewardTimeArray.empty()) return rewardTime;
  // With waits {5, 10}, the starting index -1 becomes 0 and gives 300 seconds. Later claims use
  // index 1, and an index of 2 is pulled back to 1, so 600 seconds repeats.
  nextTimeFreeRewardIndex = std::clamp(nextTimeFreeRewardIndex, 0, Count(rewardTimeArray) - 1);
  SaveManager::Save(Key(SaveManager::GotFreeCoinCount), nextTimeFreeRewardIndex);
  return kSecondsPerMinute * rewardTimeArray[nextTimeFreeRewardIndex];
}

void TimedReward::SaveTimes(int64_t serverNow) {
  remainingTime = SaturatingSubtract(nextRewardServerTime, serverNow);
  // Only the difference is carried over, so the two clocks need not agree: server deadline 1300 at
  // server time 1000 leaves 300, and device time 5000 gives a local deadline of 5300.
  nextRewardLocalTime = SaturatingAdd(DeviceSeconds(), remainingTime);
  SaveManager::SaveTogether([this] {
    SaveManager::Save(Key(SaveManager::LastFreeCoin), nextRewardServerTime);
    SaveManager::Save(Key(SaveManager::LastFreeCoinLocal), nextRewardLocalTime);
  });
}

void TimedReward::OnServerTime(const std::string& answer) {
  const int64_t now = FixServerTimeBug::Fix(answer);
  if (now == FixServerTimeBug::kFailed) return Tell(OnActionError);
  const bool isArray = rewardTime <= 0;

  // No wait has begun yet. A list grants its first reward at once, while a fixed wait only starts
  // counting.
  if (nextRewardServerTime <= 0) {
    nextRewardServerTime = SaturatingAdd(now, NextWait());
    SaveTimes(now);
    if (isArray) Tell(OnClaimReward, remainingTime);
    return Tell(OnSetTime, remainingTime);
  }

  remainingTime = SaturatingSubtract(nextRewardServerTime, now);
  if (remainingTime > 0) {
    SaveTimes(now);
    return Tell(OnFreeRewardIsNotReady, remainingTime);
  }
  if (isArray) nextTimeFreeRewardIndex = SaturatingAdd(nextTimeFreeRewardIndex, 1);
  nextRewardServerTime = SaturatingAdd(now, NextWait());
  SaveTimes(now);
  // SaveTimes has already renewed remainingTime, so handlers receive the length of the next wait.
  Tell(OnClaimReward, remainingTime);
}

void TimedReward::ReduceTime(int64_t t) {
  nextRewardServerTime = SaturatingSubtract(nextRewardServerTime, t);
  nextRewardLocalTime = SaturatingSubtract(nextRewardLocalTime, t);
  SaveManager::SaveTogether([this] {
    SaveManager::Save(Key(SaveManager::LastFreeCoin), nextRewardServerTime);
    SaveManager::Save(Key(SaveManager::LastFreeCoinLocal), nextRewardLocalTime);
  });
}

void TimedReward::RemoveFile(const std::string& key) {
  SaveManager::SaveTogether([&key] {
    SaveManager::Save(std::string(SaveManager::LastFreeCoin) + key, int64_t{0});
    SaveManager::Save(std::string(SaveManager::LastFreeCoinLocal) + key, int64_t{0});
    SaveManager::Save(std::string(SaveManager::GotFreeCoinCount) + key, 0);
  });
}

}  // namespace pelmora

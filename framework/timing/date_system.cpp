/*
 * Keeps a deadline across runs by saving the end time rather than the time left, so that it draws
 * nearer while the game is closed.
 */
#include "framework/timing/date_system.h"

#include "framework/saves/save_manager.h"
#include "framework/vocabulary.h"

namespace pelmora {
namespace {

constexpr int64_t kNoTime = -1;

int64_t UnixSeconds() { return Time().UnixMilliseconds() / 1000; }

}  // namespace

DateSystem::DateSystem(std::string_view key, int64_t duration) : DateSystem(key, duration, UnixSeconds()) {}

DateSystem::DateSystem(std::string_view key, int64_t duration, int64_t startTime)
    : saveKey(fmt::format("{}{}", SaveManager::RemainingDateSystem, key)),
      endTime(SaveManager::Load(saveKey, kNoTime)) {
  // A missing key, loaded as -1, and a stored value of 0 or less both begin a new deadline: start
  // 1000 and duration 60 save 1060.
  if (endTime <= 0) {
    endTime = SaturatingAdd(startTime, duration);
    SaveManager::Save(saveKey, endTime);
  }
  remainingTime = SaturatingSubtract(endTime, UnixSeconds());
}

int64_t DateSystem::GetRemainingTime() {
  if (remainingTime > 0) remainingTime = SaturatingSubtract(endTime, UnixSeconds());
  return remainingTime;
}

void DateSystem::RemoveDateData() {
  remainingTime = endTime = kNoTime;
  SaveManager::RemoveKey(saveKey);
}

}  // namespace pelmora

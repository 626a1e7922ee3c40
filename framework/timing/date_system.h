#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

/// A deadline that is kept in the save. All times are Unix seconds.
class DateSystem {
 public:
  /// A deadline already saved under `key` holds; otherwise it lies `duration` after the start, by default now.
  DateSystem(std::string_view key, int64_t duration);
  DateSystem(std::string_view key, int64_t duration, int64_t startTime);

  /// Once it has been seen to be 0 or less it stays so, even if the calendar is turned back.
  int64_t GetRemainingTime();

  void RemoveDateData();

 private:
  std::string saveKey;
  int64_t endTime;
  int64_t remainingTime;
};

}  // namespace pelmora

/*
 * Amounts and durations become short texts by whole-number division alone, and one function finds
 * the start of the local day. Apart from that last one, which reads the clock and the time zone,
 * the results depend only on the argument.
 */
#include "framework/prices/number_text.h"

#include <algorithm>
#include <ctime>

#include "framework/vocabulary.h"

namespace pelmora {
namespace {

constexpr int64_t kThousand = 1'000, kMillion = 1'000'000, kBillion = 1'000'000'000;
constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

}  // namespace

std::string IdlePropertyFormatUtlity::ToKMBFormat(int64_t num) {
  // Negative numbers also leave here, whole and without a unit.
  if (num < kThousand) return std::to_string(num);
  const int64_t unit = num < kMillion ? kThousand : num < kBillion ? kMillion : kBillion;

  // In whole numbers, so that a half always rounds up: as a double, 1.005 lies just below itself.
  const int64_t hundredth = unit / 100;
  // For 12,345 the unit is 1,000 and a hundredth of it is 10: 1,234 hundredths with 5 left over
  // round up to 1,235, giving "12.35K".
  const int64_t hundredths = num / hundredth + (num % hundredth >= hundredth / 2 ? 1 : 0);
  std::string text = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
  while (text.ends_with('0')) text.pop_back();
  // The point stops the loop above from eating zeros of the whole part: "1000.00" shrinks to
  // "1000." and then to "1000".
  if (text.ends_with('.')) text.pop_back();
  return text.append(KMBFormat(unit));
}

std::string_view IdlePropertyFormatUtlity::KMBFormat(int64_t placeValue) {
  if (placeValue >= kBillion) return "B";
  if (placeValue >= kMillion) return "M";
  return placeValue >= kThousand ? "K" : "ERR";
}

std::string IdlePropertyFormatUtlity::ToGroupedFormat(int64_t num) {
  std::string digits = std::to_string(num);
  const size_t first = digits.starts_with('-') ? 1 : 0;
  // Commas go in from the right, so the positions still to come do not shift. "1234567" becomes
  // "1234,567", then "1,234,567". Starting after the sign keeps "-100" from becoming "-,100".
  for (size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

std::string ExtensionMethod::TimeToString(int64_t seconds) {
  // Smaller units are cut off, not rounded: 3,725 seconds give "01h 02m".
  seconds = std::max<int64_t>(seconds, 0);
  if (seconds >= kDay) return fmt::format("{}d {:02}h", seconds / kDay, seconds % kDay / kHour);
  if (seconds >= kHour) return fmt::format("{:02}h {:02}m", seconds / kHour, seconds % kHour / kMinute);
  if (seconds >= kMinute) return fmt::format("{:02}m {:02}s", seconds / kMinute, seconds % kMinute);
  return fmt::format("{:02}s", seconds);
}

int64_t ExtensionMethod::GetDayResetTime() {
  const std::time_t now = Time().UnixMilliseconds() / 1000;
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // A negative value makes mktime work out for itself whether summer time applied at midnight;
  // keeping the flag of the present moment could shift the result by an hour.
  local.tm_isdst = -1;  // The clocks may have changed since midnight.
  return std::mktime(&local);
}

}  // namespace pelmora

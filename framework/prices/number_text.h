#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

/// The compact text of the amounts on screen.
namespace IdlePropertyFormatUtlity {

/// "999", "12.34K", "1.5M", "2B". The unit follows the number of digits, so 999999 is "1000K".
std::string ToKMBFormat(int64_t num);

/// "K", "M" or "B"; "ERR" below a thousand.
std::string_view KMBFormat(int64_t placeValue);

/// The whole number with its thousands set apart: "12,500", "-1,000".
std::string ToGroupedFormat(int64_t num);

}  // namespace IdlePropertyFormatUtlity

/// The text of countdowns, and the calendar's day.
namespace ExtensionMethod {

/// The largest unit that is not zero and the next one: "1d 01h", "05h 07m", "02m 05s", "07s". The past is "00s".
std::string TimeToString(int64_t seconds);

/// Today's local midnight in Unix seconds.
int64_t GetDayResetTime();

}  // namespace ExtensionMethod

using ExtensionMethod::TimeToString;
using IdlePropertyFormatUtlity::ToGroupedFormat;
using IdlePropertyFormatUtlity::ToKMBFormat;

}  // namespace pelmora

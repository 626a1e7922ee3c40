/*
 * Checks three number formatters against tables of input and expected text, chosen around the
 * points where the unit, the rounding or the grouping changes.
 */
#include "framework/prices/number_text.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using Case = std::pair<int64_t, std::string_view>;

// The unit is chosen before rounding to two decimals: 999'999 is 999.999 thousand and gives
// "1000K", not "1M". Trailing zeros go, so 1'000'500 gives "1M". There is no unit above B.
TEST(NumberText, Amounts) {
  const Case cases[] = {
      {-5000, "-5000"},     {0, "0"},
      {999, "999"},         {1000, "1K"},
      {1005, "1.01K"},      {1500, "1.5K"},
      {12340, "12.34K"},    {100'000, "100K"},
      {999'999, "1000K"},   {1'000'000, "1M"},
      {1'000'500, "1M"},    {1'006'000, "1.01M"},
      {1'234'567, "1.23M"}, {999'999'999, "1000M"},
      {INT32_MAX, "2.15B"}, {INT64_MAX, "9223372036.85B"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(ToKMBFormat(amount), text);
}

// The sign takes no part in the grouping: -999 gets no comma. INT64_MIN is here because its
// magnitude does not fit in int64_t.
TEST(NumberText, GroupedAmounts) {
  const Case cases[] = {
      {0, "0"},       {999, "999"},       {1000, "1,000"},          {-1000, "-1,000"},
      {-999, "-999"}, {12'500, "12,500"}, {1'234'567, "1,234,567"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(ToGroupedFormat(amount), text);
}

// Shows at most the two largest units and drops the rest: 3725 s is 1 h 2 min 5 s and gives "01h
// 02m". Negative time reads as zero.
TEST(NumberText, Countdowns) {
  const Case cases[] = {
      {-3, "00s"},       {0, "00s"},        {7, "07s"},         {59, "59s"},       {60, "01m 00s"},   {125, "02m 05s"},
      {3600, "01h 00m"}, {3725, "01h 02m"}, {86399, "23h 59m"}, {86400, "1d 00h"}, {90061, "1d 01h"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeToString(seconds), text);
}

}  // namespace
}  // namespace pelmora

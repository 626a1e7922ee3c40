/*
 * Checks the pure functions behind the news, missions and prizes lists, without a scene or a
 * server. Each test feeds plain values to static functions and compares the text, the ids or the
 * state that comes back. Most of the cases sit on an edge: a length limit, a rounding carry, or
 * text that the server could send but that cannot be read.
 */
#include <gtest/gtest.h>

#include "online/limited_prizes/limited_prizes_item_reference.h"
#include "online/missions/mission_requirements.h"
#include "online/news/news_item_reference.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

TEST(NewsItemReference, CountsUtf16UnitsAndFoldsOnlyPastSeventy) {
  EXPECT_EQ(NewsItemReference::Utf16Length(""), 0);
  EXPECT_EQ(NewsItemReference::Utf16Length("abc"), 3);
  EXPECT_EQ(NewsItemReference::Utf16Length("خبر"), 3);          // Two bytes each, one unit each.
  EXPECT_EQ(NewsItemReference::Utf16Length("a\U0001F600"), 3);  // An emoji is a surrogate pair.
  EXPECT_EQ(NewsItemReference::kFoldLength, 70);

  // Text within the limit comes back whole, without the ellipsis.
  const std::string seventy(70, 'x');
  EXPECT_EQ(NewsItemReference::Summary(seventy.substr(0, 50)), seventy.substr(0, 50));
  const std::string summary =
      NewsItemReference::Summary("یک دو سه چهار پنج شش هفت هشت نه ده یازده دوازده سیزده چهارده");
  EXPECT_TRUE(summary.ends_with("…"));
  EXPECT_LT(NewsItemReference::Utf16Length(summary), 60);
  // A cut never splits a character.
  const std::string emoji = NewsItemReference::Summary(std::string(80, 'a') + "\U0001F600");
  // The input is 80 + 2 = 82 units, past the limit of 70, so it is folded to 56 letters and the
  // one-unit ellipsis.
  EXPECT_EQ(emoji, std::string(56, 'a') + "…");
}

TEST(MissionRequirements, ReadsIdsAndThePhoneAndIgnoresTheRest) {
  struct Case {
    const char* joined;
    std::vector<int> ids;
    bool mobile;
  };
  const Case cases[] = {
      {"", {}, false},
      {"3/mobile/5", {3, 5}, true},
      {"mobile", {}, true},
      {"7", {7}, false},
      {" 4 / /8/", {4, 8}, false},       // Blank parts ask for nothing.
      {"2/x/9a/{0}/mobile", {2}, true},  // Nor do parts that are not ids.
      {"mobile/mobile/6", {6}, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.joined);
    // A part counts as an id only if all of it is a number: "9a" is dropped, not read as 9. Spaces
    // around a number are allowed, and a repeated "mobile" changes nothing.
    const MissionRequirements requirements = MissionRequirements::Parse(each.joined);
    EXPECT_EQ(requirements.missionIds, each.ids);
    EXPECT_EQ(requirements.mobile, each.mobile);
  }
}

TEST(LimitedPrizesItemReference, FormatsAmountsAndCarriesARoundedFraction) {
  const std::pair<float, const char*> cases[] = {
      {0.5f, "0.5"},   {2500, "2,500"}, {1500.25f, "1,500.25"}, {1500.75f, "1,500.75"},    {999.5f, "999.5"},
      {1000, "1,000"}, {0.05f, "0.05"}, {1999.9996f, "2,000"},  {1234.5678f, "1,234.568"},
  };
  // At most three decimals are kept and trailing zeros go. 1999.9996 rounds up to 2000.000, so the
  // carry must reach the whole part before the thousands are grouped, which gives "2,000".
  for (const auto& [value, text] : cases) EXPECT_EQ(LimitedPrizesItemReference::FormatFloatNumber(value), text);

  LimitedReward reward{.coinName = "Sprint", .coinAmount = "1.5"};
  EXPECT_EQ(LimitedPrizesItemReference::AmountText(reward), "Sprint 1.5");
  // An amount that is not a plain number is shown just as it was sent, even "nan" and the format
  // mark "{0}".
  for (const char* sent : {"", "lots", "1.5.2", "{0}", "nan"}) {
    reward.coinAmount = sent;
    EXPECT_EQ(LimitedPrizesItemReference::AmountText(reward), std::string("Sprint ") + sent);
  }
}

TEST(LimitedPrizesItemReference, ShowsTheStateThatTheRecordTells) {
  struct Case {
    int checkState, isExpired;
    int64_t capacity;
    PrizeState state;
  };
  const Case cases[] = {
      {0, 0, 5, PrizeState::Ready},    {0, 0, 0, PrizeState::Off},      {0, 1, 5, PrizeState::Off},
      {1, 0, 5, PrizeState::Checking}, {2, 0, 0, PrizeState::Checking}, {4, 0, 5, PrizeState::Checking},
      {3, 0, 0, PrizeState::Claimed},  {1, 1, 5, PrizeState::Off},      {7, 0, 5, PrizeState::Off},
      {-1, 0, 5, PrizeState::Off},
  };
  // Expiry outranks a pending check: {1, 1, 5} is Off. An empty capacity turns a prize off only at
  // checkState 0, as {2, 0, 0} stays Checking and {3, 0, 0} stays Claimed. States outside 0 to 4
  // are Off.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.checkState);
    const LimitedReward reward{.capacity = each.capacity, .isExpired = each.isExpired, .checkState = each.checkState};
    EXPECT_EQ(LimitedPrizesItemReference::StateOf(reward), each.state);
  }
}

}  // namespace
}  // namespace pelmora

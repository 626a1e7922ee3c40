/*
 * Splits a slash-joined text into a mobile flag and mission ids; "mobile/12/ 7 /x" gives the flag
 * with 12 and 7, and drops x.
 */
#include "online/missions/mission_requirements.h"

#include <charconv>

namespace pelmora {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

MissionRequirements MissionRequirements::Parse(std::string_view joined) {
  MissionRequirements requirements;
  if (joined.empty()) return requirements;
  size_t start = 0;
  while (start <= joined.size()) {
    // Without a further slash the end is the text's size, so start moves past it and the loop
    // stops.
    const size_t end = std::min(joined.find('/', start), joined.size());
    const std::string_view part = joined.substr(start, end - start);
    start = end + 1;
    if (part == "mobile" && !requirements.mobile) {
      requirements.mobile = true;
      continue;
    }
    const std::string_view digits = Trimmed(part);
    int id = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole part must be a number that fits an int, so "12a" is dropped and not read as 12.
    if (!digits.empty() && error == std::errc{} && last == digits.data() + digits.size()) {
      requirements.missionIds.push_back(id);
    }
  }
  return requirements;
}

}  // namespace pelmora

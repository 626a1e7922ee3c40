#pragma once

#include <cstdint>
#include <string_view>

namespace pelmora {

/// Reads the game server's time answer.
struct FixServerTimeBug {
  static constexpr int64_t kFailed = -1;

  /// The digits of the answer, in order, as Unix seconds: whatever lies around or between them is skipped, so that a
  /// number wrapped in other text or split by blanks reads whole. -1 when there is no digit, or more than 64 bits hold.
  static int64_t Fix(std::string_view result);
};

}  // namespace pelmora

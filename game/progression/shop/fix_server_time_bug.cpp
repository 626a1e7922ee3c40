/*
 * Folds a text's decimal digits into one number in a single pass.
 */
#include "game/progression/shop/fix_server_time_bug.h"

#include <limits>

namespace pelmora {

int64_t FixServerTimeBug::Fix(std::string_view result) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  int64_t seconds = 0;
  bool anyDigit = false;
  for (const char c : result) {
    if (c < '0' || c > '9') continue;
    const int digit = c - '0';
    // Tested before multiplying, so nothing overflows: at 922337203685477580 a next digit of 7
    // still fits, 8 fails.
    if (seconds > (kMost - digit) / 10) return kFailed;
    seconds = seconds * 10 + digit;
    anyDigit = true;
  }
  return anyDigit ? seconds : kFailed;
}

}  // namespace pelmora

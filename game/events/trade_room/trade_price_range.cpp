/*
 * Turns a price and the random reach on either side of it into a low and a high bound, both held
 * between 1 and the event's highest price.
 */
#include "game/events/trade_room/trade_event_info.h"

#include <algorithm>

namespace pelmora {
namespace {

constexpr int kHalfWidth = 5;  ///< Of a step with no push.

}  // namespace

TradePriceRange TradePriceRange::Around(int price, int minRandom, int maxRandom, const TradeEventInfo& info) {
  const int maxPrice = std::max(1, info.MaxCryptoPrice);
  const int minPrice = std::clamp(info.MinCryptoPrice, 1, maxPrice);
  TradePriceRange range;
  // A price of 100 with reaches of 10 and 20 gives 85 to 125 before the clamps.
  range.low = std::clamp(SaturatingSubtract(SaturatingSubtract(price, minRandom), kHalfWidth), 1, maxPrice);
  range.high = std::clamp(SaturatingAdd(SaturatingAdd(price, maxRandom), kHalfWidth), minPrice, maxPrice);
  range.low = std::min(range.low, range.high);
  return range;
}

}  // namespace pelmora

#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// The trade room's figures, as the designer sets them.
struct TradeEventInfo {
  int EventEntranceFee = 10;         ///< Coin items of the fee, and the capacity of its storage.
  int EventTime = 60;                ///< Seconds of trading.
  float CryptoPriceRefreshTime = 1;  ///< Real seconds between two price steps.
  int MinCryptoPrice = 1;            ///< The price's bounds, and the chart's height.
  int MaxCryptoPrice = 100;

  BIND_FIELDS(EventEntranceFee, EventTime, CryptoPriceRefreshTime, MinCryptoPrice, MaxCryptoPrice)
};

/// The bounds of the next price step: the next price is drawn from [low, high), or is low when both are equal.
struct TradePriceRange {
  int low = 0;
  int high = 0;

  /// Around `price`, widened by the pushes of the purchases (`maxRandom`) and the sales (`minRandom`) in a row.
  static TradePriceRange Around(int price, int minRandom, int maxRandom, const TradeEventInfo& info);
};

}  // namespace pelmora

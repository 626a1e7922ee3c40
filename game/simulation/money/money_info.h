#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// The range from which the money of one sale or exercise step is drawn.
struct MoneyInfo {
  int AmountMin = 0;
  int AmountMax = 0;  ///< Never drawn itself.

  /// A draw from the range, or its minimum.
  int GetAmount(bool random) const;

  BIND_FIELDS(AmountMin, AmountMax)
};

}  // namespace pelmora

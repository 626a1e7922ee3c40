#pragma once

#include "engine/core/fields.h"

namespace pelmora {

/// How a price is paid.
enum class CostType { None = -1, Free, Money, VantrelCoin, Gem, Ad, RealBuy };

/// What a reward pays: money or gems.
enum class RewardType { Property, Gem };

/// One way to pay for a product.
struct ProductCost {
  CostType costType = CostType::Free;
  int price = 0;

  BIND_FIELDS(costType, price)
};

}  // namespace pelmora

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"

namespace platform {

/// A purchase as a store's billing reports it.
struct StorePurchase {
  std::string orderId;  ///< Unique to this payment, across devices and runs.
  std::string productId;
  int64_t purchaseTime = 0;  ///< Unix milliseconds.
  std::string payload;       ///< What the game handed in with the purchase.

  BIND_FIELDS(orderId, productId, purchaseTime, payload)
};

/// A new order id of the store's own form: `prefix` and then random digits from the system's secure source, so that
/// no two payments anywhere share one.
std::string NewOrderId(std::string_view prefix);

}  // namespace platform

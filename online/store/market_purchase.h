#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// One purchase made at a store, as the game keeps it until the server has checked it.
struct MarketPurchase {
  std::string orderId;
  std::string productId;      ///< The product's sku.
  int64_t purchaseTime = 0;   ///< Unix milliseconds.
  int isValidateSucceed = 0;  ///< 1 once the server has accepted it and the store has consumed it.
  std::string marketType;     ///< The name of the store that sold it, as `GameMarket` names it.
  std::string purchaseToken;  ///< Only the Apple store's receipt.

  BIND_FIELDS(orderId, productId, purchaseTime, isValidateSucceed, marketType, purchaseToken)
};

}  // namespace pelmora

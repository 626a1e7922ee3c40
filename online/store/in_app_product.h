#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// One product sold for real money, as the catalogue gives it.
struct InAppProduct {
  std::string sku;  ///< The store's product id.
  std::string priceLocalized;
  int price = 0;  ///< In the store's currency unit.
  int64_t gemValue = 0;
  int64_t moneyValue = 0;

  BIND_FIELDS(sku, priceLocalized, price, gemValue, moneyValue)
};

}  // namespace pelmora

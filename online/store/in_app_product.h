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

/// The sku as Google Play keeps and reports it: in lower case, whatever the catalogue says.
std::string PlaySku(std::string_view sku);

/// Whether two skus name one product. Case is not told apart, since Google Play lowers it.
bool IsSameSku(std::string_view first, std::string_view second);

}  // namespace pelmora

#pragma once

#include "framework/vocabulary.h"
#include "online/server/shop_answers.h"
#include "platform/game_market.h"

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

/// The scene's store: it fetches the catalogue of real-money products and money packs from the game server as it
/// wakes, and tells which store the build is for.
class InAppMarketService : public Component {
 public:
  static inline Ref<InAppMarketService> instance;  ///< The first that woke.

  static platform::GameMarket GetGameMarket();

  /// Fetches the catalogue unless it has come. With `firstLoad` a failure is silent.
  void InitializeShopProducts(bool firstLoad);

  bool ProductInitialized() const { return productInitialized; }
  const std::vector<InAppProduct>& Products() const { return products; }
  const std::vector<ShopMoneyPackItem>& MoneyPackItems() const { return moneyPackItems; }

  Event<> OnProductInitialized;

 private:
  void OnWake() override;
  void OnCatalogue(const IAB_ShopItemsDetailsResult& answer);

  std::vector<InAppProduct> products;  ///< The designer's list until the server's arrives.
  std::vector<ShopMoneyPackItem> moneyPackItems;
  bool productInitialized = false;

  BIND_FIELDS(products)
};

}  // namespace pelmora

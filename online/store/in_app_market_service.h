#pragma once

#include "online/server/shop_answers.h"
#include "online/store/in_app_product.h"
#include "online/store/market_purchase.h"
#include "platform/game_market.h"

namespace pelmora {

class InAppStoreApp;

/// A store's billing key, given to its library at start. It is public: the store signs with the private half.
struct StoreKeyInfo {
  std::string publicKey;  ///< Base64 text.

  BIND_FIELDS(publicKey)
};

/// The scene's store. It fetches the catalogue of real-money products and money packs from the game server as it
/// wakes, then starts the billing of the build's store; it sells through that store, has the server check every
/// purchase before it grants it, and sells money for gems. A paid purchase stays in the save until the server has
/// accepted or refused it, and is sent again when the game scene next has its catalogue.
class InAppMarketService : public Component {
 public:
  static inline Ref<InAppMarketService> instance;  ///< The first that woke.
  static constexpr const char* BazaarPackageName = "com.farsitel.bazaar";
  static constexpr const char* MyketPackageName = "ir.mservices.market";

  static platform::GameMarket GetGameMarket();

  /// Fetches the catalogue unless it has come. With `firstLoad` a failure is silent.
  void InitializeShopProducts(bool firstLoad);

  bool ProductInitialized() const { return productInitialized; }
  bool APIInitialized() const { return apiInitialized; }
  const std::vector<InAppProduct>& Products() const { return products; }
  const std::vector<ShopMoneyPackItem>& MoneyPackItems() const { return moneyPackItems; }

  /// Buys catalogue entry `itemIndex` with real money.
  void PurchaseProduct(int itemIndex, const std::string& payload);

  /// Buys money pack `index` with gems.
  void PurchaseProperty00(int index);

  // What the store adapters call.
  void PurchaseSucceeded(const MarketPurchase& purchase);
  void PurchaseFailed(const std::string& message);
  void ConsumePurchaseSucceeded(const MarketPurchase& purchase) { PurchaseCompletedEvent.Raise(purchase); }
  void ConsumePurchaseFailed(const std::string& error) { ConsumePurchaseFailedEvent.Raise(error); }

  /// Has the server check a store purchase, and grants what it brings once the server accepts it.
  void ValidatePurchase(const MarketPurchase& purchase);

  /// The purchases that the server has yet to accept or refuse.
  static std::vector<MarketPurchase> KeptPurchases();

  /// Keeps each of these that is not kept already, by its order id. They are this device's payments whoever's account
  /// it plays: a recovered account's store takes them over so, in the commit that replaces the device's store, and the
  /// recovered account has them checked.
  static void KeepAll(const std::vector<MarketPurchase>& purchases);

  Event<int> OnValidatePurchase;  ///< With the catalogue index of a product that was granted.
  Event<> OnProductInitialized;
  Event<const MarketPurchase&> PurchaseFirstStageSuccessEvent;
  Event<const std::string&, bool> PurchaseFailedEvent;  ///< The message, and whether the store reported it.
  Event<const MarketPurchase&> PurchaseCompletedEvent;
  Event<const std::string&> ConsumePurchaseFailedEvent;
  Event<const std::string&> InitializeFailedEvent;
  Event<const MarketPurchase&> ValidatePurchaseFailedEvent;

 private:
  void OnWake() override;
  void OnCatalogue(const IAB_ShopItemsDetailsResult& answer);
  void APIInitialize();
  /// The adapter of a store app, when the app is installed; raises `InitializeFailedEvent` with `missing` if not.
  InAppStoreApp* StoreApp(platform::GameMarket market, const char* missing);
  void Grant(const MarketPurchase& purchase, const IAB_SendPurchaseResult& answer);
  void Consume(const MarketPurchase& purchase);
  void OnMoneyPackPaid(int index);
  int IndexOf(const std::string& sku) const;

  static void Keep(const MarketPurchase& purchase);
  /// False when it was not kept, so that a purchase is granted once however often the server accepts it.
  static bool Forget(const std::string& orderId);

  std::vector<InAppProduct> products;  ///< The designer's list until the server's arrives.
  StoreKeyInfo bazaarIABInfo;
  StoreKeyInfo myketIABInfo;
  bool sendsKeptPurchases = false;  ///< Set in the game scene, where a purchase can be granted.

  std::vector<ShopMoneyPackItem> moneyPackItems;
  bool productInitialized = false;
  bool apiInitialized = false;
  int productIndex = -1;  ///< Of the latest purchase.
  MarketPurchase _currentProcessingPurchase;
  std::vector<std::string> checking;  ///< Order ids whose check is on its way.

  BIND_FIELDS(products, bazaarIABInfo, myketIABInfo, sendsKeptPurchases)
};

}  // namespace pelmora

#pragma once

#include "online/store/market_purchase.h"

namespace platform {
class StoreAppBilling;
struct StorePurchase;
}  // namespace platform

namespace pelmora {

/// Turns the billing library of a store app (Bazaar, Myket) into the store service's words: start, buy, consume, and
/// purchases as `MarketPurchase` records. The library starts once a run; each adapter subscribes once, and leaves
/// with its object.
class InAppStoreApp : public Component {
 public:
  Event<const MarketPurchase&> PurchaseSucceededEvent;
  Event<const std::string&> PurchaseFailedEvent;
  Event<const MarketPurchase&> ConsumePurchaseSucceededEvent;
  Event<const std::string&> ConsumePurchaseFailedEvent;

  void PurchaseProduct(const std::string& sku, const std::string& payload);
  void ConsumeProduct(const std::string& sku);

 protected:
  /// Starts the library with the store's public key unless it has been in this run, then listens to it.
  void InitializeBillingService(const std::string& publicKey);

  virtual platform::StoreAppBilling& Plugin() const = 0;
  virtual bool& IsInitialized() const = 0;

 private:
  void PurchaseSucceeded(const platform::StorePurchase& bought);
  void PurchaseFailed(const std::string& message) { PurchaseFailedEvent.Raise(message); }
  void ConsumePurchaseSucceeded(const platform::StorePurchase& consumed);
  void ConsumePurchaseFailed(const std::string& message) { ConsumePurchaseFailedEvent.Raise(message); }

  MarketPurchase FromPlugin(const platform::StorePurchase& purchase) const;

  bool isListening = false;
};

/// The Bazaar store's billing.
class InAppStoreBazaar : public InAppStoreApp {
 public:
  static inline PerGame<bool> isInitialized;

  void InitializeBazaarBillingService(const std::string& publicKey) { InitializeBillingService(publicKey); }

 private:
  platform::StoreAppBilling& Plugin() const override;
  bool& IsInitialized() const override { return *isInitialized; }
};

/// The Myket store's billing.
class InAppStoreMyket : public InAppStoreApp {
 public:
  static inline PerGame<bool> isInitialized;

  void InitializeMyKetBillingService(const std::string& publicKey) { InitializeBillingService(publicKey); }

 private:
  platform::StoreAppBilling& Plugin() const override;
  bool& IsInitialized() const override { return *isInitialized; }
};

}  // namespace pelmora

#pragma once

#include <map>

#include "online/store/in_app_product.h"
#include "online/store/market_purchase.h"
#include "platform/billing/purchasing_module.h"

namespace pelmora {

/// Sells through the App Store's purchasing module, and leaves each purchase pending until the game confirms it. No
/// build of the game starts it yet.
class InAppStoreIOS : public Component, public platform::StoreListener {
 public:
  /// Starts the module with every sku as it stands, as a consumable.
  void InitializePurchasing(const std::vector<InAppProduct>& catalogue);
  bool IsInitialized() const { return storeController && extensionProvider; }

  void PurchaseProduct(const std::string& sku);
  void ConfirmPendingPurchase(const std::string& sku);

  Event<const MarketPurchase&> PurchaseSucceededEvent;
  Event<const std::string&> PurchaseFailedEvent;

  engine::Lifetime ListenerLife() const override { return Life(); }
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
  platform::ProcessingResult ProcessPurchase(const platform::ModuleProduct& product) override;
  void OnPurchaseFailed(const platform::ModuleProduct& product, platform::PurchaseFailureReason reason) override;
  void OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions) override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;

 private:
  platform::StoreController* storeController = nullptr;
  platform::ExtensionProvider* extensionProvider = nullptr;
  std::map<std::string, std::string, std::less<>> availableProducts;  ///< By id, those for sale.
  std::vector<InAppProduct> products;
};

}  // namespace pelmora

#pragma once

#include "online/store/in_app_product.h"
#include "online/store/market_purchase.h"
#include "platform/billing/purchasing_module.h"

namespace pelmora {

/// Sells through the engine's purchasing module, for the Google Play build. It lasts for the run, as the module does:
/// a later scene's copy goes at once.
class InAppStorePlay : public Component, public platform::StoreListener {
 public:
  static inline Ref<InAppStorePlay> instance;

  /// Starts the module with every product as a consumable under its sku in lower case, unless it has started.
  void InitializePlayPurchasing(const std::vector<InAppProduct>& catalogue);
  bool IsPlayPurchaseInitialized() const { return *m_StoreController && *m_StoreExtensionProvider; }

  /// False when the module has not started (it is started again), or has no such product for sale.
  bool PurchaseWithPlaySystem(const std::string& productId);

  Event<const MarketPurchase&> PurchaseSucceededEvent;
  Event<const std::string&> PurchaseFailedEvent;

  // What the module tells.
  engine::Lifetime ListenerLife() const override { return Life(); }
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
  platform::ProcessingResult ProcessPurchase(const platform::ModuleProduct& product) override;
  void OnPurchaseFailed(const platform::ModuleProduct& product, platform::PurchaseFailureReason reason) override;
  void OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions) override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;

 private:
  void OnWake() override;

  static inline PerGame<platform::StoreController*> m_StoreController;
  static inline PerGame<platform::ExtensionProvider*> m_StoreExtensionProvider;
  std::vector<InAppProduct> products;
};

}  // namespace pelmora

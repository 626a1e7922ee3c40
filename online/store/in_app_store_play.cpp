/*
 * Sells consumables on Google Play through the engine's purchasing module. The module's controller
 * and extensions are static and arrive in `OnInitialized`; until both are set, a purchase request
 * only tries to start the module again. A started purchase is answered later by `ProcessPurchase`
 * or `OnPurchaseFailed`, which raise the events.
 */
#include "online/store/in_app_store_play.h"

#include "framework/registry/singleton.h"
#include "online/store/play_receipt.h"
#include "platform/device.h"

namespace pelmora {

void InAppStorePlay::OnWake() { BecomeSingleton(instance, *this); }

void InAppStorePlay::InitializePlayPurchasing(const std::vector<InAppProduct>& catalogue) {
  if (IsPlayPurchaseInitialized()) return;
  // The list is kept for a restart from `PurchaseWithPlaySystem`, which passes this same vector
  // back in; assigning it to itself leaves it as it was.
  products = catalogue;
  platform::ConfigurationBuilder builder;
  for (const InAppProduct& product : products)
    builder.AddProduct(PlaySku(product.sku), platform::ProductType::Consumable);
  Service<platform::Device>().billing.purchasing.Initialize(*this, builder);
}

bool InAppStorePlay::PurchaseWithPlaySystem(const std::string& productId) {
  if (!IsPlayPurchaseInitialized()) {
    // The restart uses the catalogue of the last start. This request is not queued, so the caller
    // has to ask again once the module is up.
    InitializePlayPurchasing(products);
    return false;
  }
  // Products were added under lowered ids, so the lookup has to lower too: "Gem_Pack_02" is sought
  // as "gem_pack_02".
  const platform::ModuleProduct* product = (*m_StoreController)->WithId(PlaySku(productId));
  if (!product || !product->availableToPurchase) return false;
  (*m_StoreController)->InitiatePurchase(*product);
  // True means only that the purchase was begun, not that it was paid.
  return true;
}

void InAppStorePlay::OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions) {
  log::Info("The store's purchasing has started");
  *m_StoreController = &controller;
  *m_StoreExtensionProvider = &extensions;
}

void InAppStorePlay::OnInitializeFailed(platform::InitializationFailureReason reason) {
  log::Warning("The store's purchasing could not start: {}", EnumName(reason));
}

void InAppStorePlay::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) {
  log::Warning("The store's purchasing could not start: {}: {}", EnumName(reason), message);
}

platform::ProcessingResult InAppStorePlay::ProcessPurchase(const platform::ModuleProduct& product) {
  // The order id lies in the innermost layer of the receipt. An unreadable layer throws here,
  // before the event is raised and before the module gets a result.
  const Details details = ReadPlayReceipt(product.receipt);
  PurchaseSucceededEvent.Raise({.orderId = details.orderId,
                                .productId = product.definitionId,
                                .purchaseTime = Service<platform::Device>().unixMilliseconds(),
                                .isValidateSucceed = 0,
                                .marketType = "GooglePlay",
                                .purchaseToken = {}});
  // Unlike the App Store listener, this does not hold the purchase pending, so no confirming call
  // follows.
  return platform::ProcessingResult::Complete;
}

void InAppStorePlay::OnPurchaseFailed(const platform::ModuleProduct& product, platform::PurchaseFailureReason) {
  // Subscribers get the product's store id as the text; the reason is dropped.
  PurchaseFailedEvent.Raise(product.storeSpecificId);
}

}  // namespace pelmora

/*
 * Sells consumables through the App Store's purchasing module. Work runs in two halves: a request
 * by sku goes to the module's controller, and the module answers later through the listener
 * methods, which raise the success or failure event. `InitializePurchasing` has to come first, and
 * requests are refused until `OnInitialized` has delivered the controller.
 */
#include "online/store/in_app_store_ios.h"

#include "online/store/play_receipt.h"
#include "platform/device.h"
#include "platform/json/records.h"

namespace pelmora {

void InAppStoreIOS::InitializePurchasing(const std::vector<InAppProduct>& catalogue) {
  products = catalogue;
  platform::ConfigurationBuilder builder;
  // The sku goes in unchanged, so later lookups need the catalogue's exact case.
  for (const InAppProduct& product : products) builder.AddProduct(product.sku, platform::ProductType::Consumable);
  Service<platform::Device>().billing.appStore.Initialize(*this, builder);
}

void InAppStoreIOS::PurchaseProduct(const std::string& sku) {
  if (!IsInitialized()) return PurchaseFailedEvent.Raise("Store not initialized");
  // The map holds what was for sale when the module started, and the product's own flag is read
  // again below, so a product must pass both checks. The map is searched first, so an unknown sku
  // never reaches the controller.
  const platform::ModuleProduct* product = availableProducts.contains(sku) ? storeController->WithId(sku) : nullptr;
  if (!product || !product->availableToPurchase) return PurchaseFailedEvent.Raise("Product not found or not available");
  storeController->InitiatePurchase(*product);
}

// Ends the pending state that `ProcessPurchase` leaves behind. Before the start, or for an unknown
// sku, it does nothing and reports nothing.
void InAppStoreIOS::ConfirmPendingPurchase(const std::string& sku) {
  if (!IsInitialized()) return;
  if (const platform::ModuleProduct* product = storeController->WithId(sku)) {
    storeController->ConfirmPendingPurchase(*product);
  }
}

void InAppStoreIOS::OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions) {
  storeController = &controller;
  extensionProvider = &extensions;
  // Emptied first so that a repeated start does not keep products that are no longer for sale.
  availableProducts.clear();
  for (const platform::ModuleProduct& product : controller.All()) {
    if (product.availableToPurchase) availableProducts.emplace(product.definitionId, product.definitionId);
  }
  log::Info("App Store Initialized Successfully");
}

void InAppStoreIOS::OnInitializeFailed(platform::InitializationFailureReason reason) {
  log::Warning("App Store Initialization Failed: {}", EnumName(reason));
}

void InAppStoreIOS::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) {
  log::Warning("App Store Initialization Failed: {} - {}", EnumName(reason), message);
}

platform::ProcessingResult InAppStoreIOS::ProcessPurchase(const platform::ModuleProduct& product) {
  // Only the outer record of the receipt is read. If it cannot be parsed, the purchase is still
  // reported, with an empty order id and the whole receipt as its token.
  const std::optional<Transaction> transaction = platform::ParseJson<Transaction>(product.receipt);
  PurchaseSucceededEvent.Raise({.orderId = transaction ? transaction->TransactionID : std::string(),
                                .productId = product.definitionId,
                                .purchaseTime = Service<platform::Device>().unixMilliseconds(),
                                .isValidateSucceed = 0,
                                .marketType = "Apple",
                                .purchaseToken = product.receipt});
  // Subscribers have already been told at this point; the module holds the purchase open until
  // `ConfirmPendingPurchase` is called with its sku.
  return platform::ProcessingResult::Pending;
}

void InAppStoreIOS::OnPurchaseFailed(const platform::ModuleProduct&, platform::PurchaseFailureReason reason) {
  PurchaseFailedEvent.Raise(fmt::format("Purchase failed: {}", EnumName(reason)));
}

}  // namespace pelmora

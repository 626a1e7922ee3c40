/*
 * Carries requests to a store app's billing library and turns its answers into events with
 * `MarketPurchase` records. The two subclasses at the end only choose the library, so all the
 * logic is shared. Buying and consuming return nothing here; their outcome arrives later through
 * the handlers that the start subscribes.
 */
#include "online/store/in_app_store_app.h"

#include "platform/device.h"

namespace pelmora {

void InAppStoreApp::InitializeBillingService(const std::string& publicKey) {
  // The flag is static for each store, so a later adapter skips `Init`; after a failed start it
  // stays false and the next call tries again.
  if (!IsInitialized()) IsInitialized() = Plugin().Init(publicKey);
  // `isListening` belongs to this one adapter: without it a second call would subscribe twice and
  // raise each event twice.
  if (!IsInitialized() || isListening) return;
  isListening = true;
  // The handlers go with this adapter's object; the library stays for the next scene's adapter.
  Plugin().OnPurchaseSucceeded.Add(this, &InAppStoreApp::PurchaseSucceeded);
  Plugin().OnPurchaseFailed.Add(this, &InAppStoreApp::PurchaseFailed);
  Plugin().OnConsumeSucceeded.Add(this, &InAppStoreApp::ConsumePurchaseSucceeded);
  Plugin().OnConsumeFailed.Add(this, &InAppStoreApp::ConsumePurchaseFailed);
}

void InAppStoreApp::PurchaseProduct(const std::string& sku, const std::string& payload) {
  Plugin().Purchase(sku, payload);
}

void InAppStoreApp::ConsumeProduct(const std::string& sku) { Plugin().Consume(sku); }

MarketPurchase InAppStoreApp::FromPlugin(const platform::StorePurchase& purchase) const {
  return {.orderId = purchase.orderId,
          .productId = purchase.productId,
          .purchaseTime = purchase.purchaseTime,
          .isValidateSucceed = 0,
          .marketType = Plugin().Store(),
          .purchaseToken = {}};
}

void InAppStoreApp::PurchaseSucceeded(const platform::StorePurchase& bought) {
  MarketPurchase purchase = FromPlugin(bought);
  // The device's clock replaces the time the library reported.
  purchase.purchaseTime = Service<platform::Device>().unixMilliseconds();
  PurchaseSucceededEvent.Raise(purchase);
}

void InAppStoreApp::ConsumePurchaseSucceeded(const platform::StorePurchase& consumed) {
  MarketPurchase purchase = FromPlugin(consumed);
  // Consuming is this flow's last step, so the record is marked as validated here and not at the
  // sale.
  purchase.isValidateSucceed = 1;
  ConsumePurchaseSucceededEvent.Raise(purchase);
}

platform::StoreAppBilling& InAppStoreBazaar::Plugin() const { return Service<platform::Device>().billing.bazaar; }

platform::StoreAppBilling& InAppStoreMyket::Plugin() const { return Service<platform::Device>().billing.myket; }

}  // namespace pelmora

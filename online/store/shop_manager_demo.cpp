/*
 * Drives the store service by hand and writes its answers to a log label. Buttons start a real
 * purchase or send a made-up one to validation, and the service replies through four events whose
 * handlers add a line to the log. A purchase puts up the loading dialog, which the completed,
 * failed and refused handlers take down again. The validation switch decides which order id the
 * made-up purchases carry.
 */
#include "online/store/shop_manager_demo.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/store/in_app_market_service.h"
#include "platform/device.h"

namespace pelmora {
namespace {

/// The payload that the screen's purchases carry.
constexpr const char* kPayload = "dvghYfdizoa";
// All made-up purchases name this one product, whichever store they claim to come from.
constexpr const char* kTestProduct = "Gem_Pack_02";

}  // namespace

void ShopManagerDemo::OnFirstRun() {
  ShowStatus();
  // The handlers are added before the catalogue is asked for, so that a failure raised during that
  // call still reaches the log.
  inAppMarketService->InitializeFailedEvent.Add(this, &ShopManagerDemo::OnInitializeFailed);
  inAppMarketService->PurchaseCompletedEvent.Add(this, &ShopManagerDemo::OnPurchaseCompleted);
  inAppMarketService->PurchaseFailedEvent.Add(this, &ShopManagerDemo::OnPurchaseFailed);
  inAppMarketService->ValidatePurchaseFailedEvent.Add(this, &ShopManagerDemo::OnValidatePurchaseFailed);
  // False makes a failure show, where a first load would keep it silent.
  inAppMarketService->InitializeShopProducts(false);
}

void ShopManagerDemo::OnDestroy() {
  // The service may be gone before this screen when a scene is torn down, and then there is
  // nothing to unsubscribe from.
  if (!inAppMarketService) return;
  inAppMarketService->InitializeFailedEvent.Remove(this, &ShopManagerDemo::OnInitializeFailed);
  inAppMarketService->PurchaseCompletedEvent.Remove(this, &ShopManagerDemo::OnPurchaseCompleted);
  inAppMarketService->PurchaseFailedEvent.Remove(this, &ShopManagerDemo::OnPurchaseFailed);
  inAppMarketService->ValidatePurchaseFailedEvent.Remove(this, &ShopManagerDemo::OnValidatePurchaseFailed);
}

void ShopManagerDemo::PurchaseProduct(int index) {
  // The dialog goes up before the call: a failure raised within the call hides it, and showing it
  // afterwards would leave it up.
  loadingDialog->SetActive(true);
  inAppMarketService->PurchaseProduct(index, kPayload);
}

void ShopManagerDemo::ChangeValidationStatus() {
  validationStatus = !validationStatus;
  // The icon is redrawn by hand, as nothing watches the flag.
  ShowStatus();
}

void ShopManagerDemo::ShowStatus() { imgValidationStatus->SetSprite(validationStatus ? okaySprite : failSprite); }

void ShopManagerDemo::TestValidatePurchase() {
  const int64_t now = Service<platform::Device>().unixMilliseconds();
  // Logs the order id and builds the purchase with the same choice, so the log shows what is sent.
  // With the switch off, `refusedTestOrderId` replaces the store's own id. `isValidateSucceed`
  // stays 0 and the token empty, as in a new Bazaar, Myket or Google Play purchase.
  const auto made = [&](const std::string& orderId, platform::GameMarket market) {
    Append("ValidatePurchase: " + (validationStatus ? orderId : refusedTestOrderId) + "\n");
    return MarketPurchase{.orderId = validationStatus ? orderId : refusedTestOrderId,
                          .productId = kTestProduct,
                          .purchaseTime = now,
                          .marketType = std::string(EnumName(market))};
  };
  // The build's store picks the case, so one build can only test its own store.
  switch (InAppMarketService::GetGameMarket()) {
    case platform::GameMarket::Bazaar:
      return inAppMarketService->ValidatePurchase(made(bazaarTestOrderId, platform::GameMarket::Bazaar));
    case platform::GameMarket::Myket:
      return inAppMarketService->ValidatePurchase(made(myketTestOrderId, platform::GameMarket::Myket));
    case platform::GameMarket::GooglePlay:
      return inAppMarketService->ValidatePurchase(made(googlePlayTestOrderId, platform::GameMarket::GooglePlay));
    // Other stores have no test order id, so the button does nothing there, not even in the log.
    default: return;
  }
}

void ShopManagerDemo::OnInitializeFailed(const std::string& message) {
  engine::log::Warning("Market Initialize Failed: {}", message);
  Append(message + "\n");
}

void ShopManagerDemo::OnValidatePurchaseFailed(const MarketPurchase& /*purchase*/) {
  loadingDialog->SetActive(false);
  Append("ValidatePurchaseFailed\n");
}

void ShopManagerDemo::OnPurchaseFailed(const std::string& message, bool /*byStore*/) {
  loadingDialog->SetActive(false);
  Append("PurchaseFailed: " + message + "\n");
}

void ShopManagerDemo::OnPurchaseCompleted(const MarketPurchase& purchase) {
  loadingDialog->SetActive(false);
  Append("PurchaseCompleted: " + purchase.productId + ", " + purchase.orderId + "\n");
}

// The label itself holds the log: its text is read back and set again with the new line at the
// end, so callers supply the line break.
void ShopManagerDemo::Append(const std::string& line) { txtLog->SetText(txtLog->Text() + line); }

}  // namespace pelmora

/*
 * Carries a purchase from the start of the module to its confirmation. Initialize has to come
 * first, because it gives the controller its listener and products. InitiatePurchase then opens
 * the shared sheet, and OnSheetAnswer turns the answer into a failure or into a receipt for the
 * listener's ProcessPurchase. A purchase answered with Pending keeps its id in the controller's
 * list, which blocks buying that product again until ConfirmPendingPurchase removes it or a later
 * Initialize hears Complete.
 */
#include "platform/billing/purchasing_module.h"

#include <algorithm>

#include "platform/billing/store_purchase.h"
#include "platform/handset/handset.h"
#include "platform/json/json.h"

namespace platform {
namespace {

/// The receipt of the store, wrapped as the module hands it over: the store's purchase data is text inside text.
std::string Receipt(const std::string& store, const std::string& orderId, const std::string& token,
                    const ModuleProduct& product, int64_t purchaseTime) {
  // Numbers and flags are written as text too, so a reader has to convert them.
  const Json details = Json::Object{{"orderId", orderId},
                                    {"packageName", ""},
                                    {"productId", product.storeSpecificId},
                                    {"purchaseTime", std::to_string(purchaseTime)},
                                    {"purchaseState", "0"},
                                    {"purchaseToken", token},
                                    {"quantity", "1"},
                                    {"acknowledged", "false"}};
  const Json payload =
      Json::Object{{"json", details.Text()}, {"signature", "test purchase"}, {"skuDetails", product.storeSpecificId}};
  // To reach the inner orderId a reader parses three times: this text, then its Payload, then the
  // json inside that. TransactionID gives the same id after one.
  return Json(Json::Object{{"Payload", payload.Text()}, {"Store", store}, {"TransactionID", orderId}}).Text();
}

}  // namespace

void ConfigurationBuilder::AddProduct(std::string id, ProductType type) {
  // The first entry for an id wins: adding "coins" as Consumable and then as NonConsumable leaves
  // it Consumable.
  if (std::ranges::find(products, id, &ModuleProduct::definitionId) != products.end()) return;
  products.push_back({.definitionId = id, .storeSpecificId = id, .type = type});
}

// The pointer leads into the products vector, so it holds only until Initialize adds another
// product. An unknown id gives null.
ModuleProduct* StoreController::WithId(std::string_view id) {
  const auto found = std::ranges::find(products, id, &ModuleProduct::definitionId);
  return found == products.end() ? nullptr : &*found;
}

bool StoreController::IsPending(std::string_view id) const { return std::ranges::find(pending, id) != pending.end(); }

// The lifetime is checked before the raw pointer is handed out, so a listener that has ended is
// never called. Before Initialize the result is null either way.
StoreListener* StoreController::Listener() const { return listenerLife.IsAlive() ? listener : nullptr; }

void StoreController::InitiatePurchase(const ModuleProduct& wanted) {
  StoreListener* const heard = Listener();
  if (!heard) return;
  ModuleProduct* product = WithId(wanted.definitionId);
  if (!product || !product->availableToPurchase) {
    // Reports the caller's own product, because there may be no stored one to report.
    return heard->OnPurchaseFailed(wanted, PurchaseFailureReason::ProductUnavailable);
  }
  if (IsPending(product->definitionId))
    return heard->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
  underWay = product->definitionId;
  if (!sheet->Open({.store = store, .productId = product->storeSpecificId}, {this, &StoreController::OnSheetAnswer})) {
    heard->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
  }
}

void StoreController::OnSheetAnswer(SheetAnswer answer) {
  StoreListener* const heard = Listener();
  ModuleProduct* product = WithId(underWay);
  if (!heard || !product) return;
  if (answer == SheetAnswer::Cancel) return heard->OnPurchaseFailed(*product, PurchaseFailureReason::UserCancelled);
  if (answer == SheetAnswer::Fail) return heard->OnPurchaseFailed(*product, PurchaseFailureReason::PaymentDeclined);
  const int64_t now = unixMilliseconds();
  // The receipt has to be in place before ProcessPurchase, since the listener gets it as part of
  // the product.
  product->receipt = Receipt(store, sheet->NewOrderId("GPA.", now), sheet->NewOrderId("", now), *product, now);
  if (heard->ProcessPurchase(*product) == ProcessingResult::Pending) pending.push_back(product->definitionId);
}

void StoreController::ConfirmPendingPurchase(const ModuleProduct& product) {
  std::erase(pending, product.definitionId);
}

PurchasingModule::PurchasingModule(std::string store, bool onAndroid, PurchaseSheet& sheet, const Handset& handset,
                                   std::function<int64_t()> unixMilliseconds)
    : onAndroid(onAndroid), handset(handset) {
  controller.store = std::move(store);
  controller.sheet = &sheet;
  controller.unixMilliseconds = std::move(unixMilliseconds);
}

void PurchasingModule::Initialize(StoreListener& listener, const ConfigurationBuilder& builder) {
  if (handset.isAndroid != onAndroid)
    return listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
  if (builder.Products().empty()) {
    return listener.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "The catalogue is empty");
  }
  // Set before OnInitialized, so that the listener can already start a purchase from within that
  // call.
  controller.listener = &listener;
  controller.listenerLife = listener.ListenerLife();
  // What was bought before stays bought; its receipt goes to the new listener again below.
  for (const ModuleProduct& product : builder.Products()) {
    // A known product is left as it is, because a fresh copy from the builder would wipe its
    // receipt. Products that a later builder leaves out stay.
    if (!controller.WithId(product.definitionId)) controller.products.push_back(product);
  }
  listener.OnInitialized(controller, extensions);
  // Runs over a copy, because the list shrinks during the loop, here or when the listener confirms
  // a purchase. It follows OnInitialized so that the listener has its controller before purchases
  // arrive.
  for (const std::string& id : std::vector(controller.pending)) {
    if (ModuleProduct* product = controller.WithId(id)) {
      if (listener.ProcessPurchase(*product) == ProcessingResult::Complete) std::erase(controller.pending, id);
    }
  }
}

}  // namespace platform

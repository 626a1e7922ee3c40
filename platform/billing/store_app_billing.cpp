/*
 * Sells through one store app and reports each outcome as an event. Init must accept a key before
 * Purchase will open the shared sheet; OnSheetAnswer then either raises a failure or adds the
 * purchase to the owned list, from which Consume takes it again.
 */
#include "platform/billing/store_app_billing.h"

#include <algorithm>
#include <cctype>

#include "platform/handset/handset.h"

namespace platform {
namespace {

bool IsBase64(const std::string& text) {
  // For "QUI=" this is 4 - 2 - 1 = 1. Text of nothing but "====" wraps round to 4 and is refused
  // below.
  const size_t padding = text.size() - text.find_last_not_of('=') - 1;
  const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
  return !text.empty() && text.size() % 4 == 0 && padding <= 2 &&
         std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), isDigit);
}

}  // namespace

StoreAppBilling::StoreAppBilling(std::string store, std::string package, PurchaseSheet& sheet, const Handset& handset,
                                 std::function<int64_t()> unixMilliseconds)
    : store(std::move(store)),
      package(std::move(package)),
      sheet(sheet),
      handset(handset),
      unixMilliseconds(std::move(unixMilliseconds)) {}

bool StoreAppBilling::Init(const std::string& publicKey) {
  // A later call with a bad key stops a billing that had started.
  isStarted = IsBase64(publicKey);
  return isStarted;
}

void StoreAppBilling::Purchase(const std::string& productId, const std::string& payload) {
  if (!handset.IsPackageInstalled(package)) return OnPurchaseFailed.Raise(store + " is not installed");
  if (!isStarted) return OnPurchaseFailed.Raise("Billing is not set up");
  underWay = {.orderId = {}, .productId = productId, .purchaseTime = 0, .payload = payload};
  if (!sheet.Open({.store = store, .productId = productId}, {this, &StoreAppBilling::OnSheetAnswer})) {
    OnPurchaseFailed.Raise("Another purchase is under way");
  }
}

void StoreAppBilling::OnSheetAnswer(SheetAnswer answer) {
  if (answer == SheetAnswer::Cancel) return OnPurchaseFailed.Raise("Purchase canceled by the user");
  if (answer == SheetAnswer::Fail) return OnPurchaseFailed.Raise("The payment could not be made");
  StorePurchase bought = underWay;
  bought.purchaseTime = unixMilliseconds();
  // The store's first letter leads the id: "Bazaar" gives "B-", "Myket" gives "M-".
  bought.orderId = sheet.NewOrderId(store.substr(0, 1) + "-", bought.purchaseTime);
  // Owned before the event is raised, so that a handler can consume it at once.
  owned.push_back(bought);
  OnPurchaseSucceeded.Raise(bought);
}

void StoreAppBilling::Consume(const std::string& productId) {
  // Finds the oldest purchase of the product; if it was bought twice, the other stays owned.
  const auto found = std::ranges::find(owned, productId, &StorePurchase::productId);
  if (found == owned.end()) return OnConsumeFailed.Raise("The product is not owned: " + productId);
  // Copied because erasing destroys the entry that the event still has to report.
  const StorePurchase consumed = *found;
  owned.erase(found);
  OnConsumeSucceeded.Raise(consumed);
}

}  // namespace platform

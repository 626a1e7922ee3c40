/*
 * Shows store purchases as rows and lets a refused or unchecked one be sent to validation again.
 * The dialog creates a row for each purchase and hands it a reference to itself; a row's retry
 * click goes back through the dialog to the store service. Each row keeps its own copy of the
 * purchase, so a new result shows only when `UpdatePurchaseReference` or `OnSucceedPurchase` is
 * called.
 */
#include "online/store/shop_support_dialog.h"

#include <chrono>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/store/in_app_market_service.h"

namespace pelmora {
namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;

}  // namespace

// Numbers are not padded: 90061000 is one day, one hour, one minute and one second, and gives
// "1:1" and "1/2/1970". A negative value such as -1 gives an empty time and "-1".
std::pair<std::string, std::string> PurchaseReference::TimeAndDate(int64_t unixMilliseconds) {
  using namespace std::chrono;
  const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(unixMilliseconds)));
  const year_month_day calendar(day);
  if (unixMilliseconds < 0 || int(calendar.year()) > kLastYear || int(calendar.year()) < kFirstYear) {
    return {"", std::to_string(unixMilliseconds)};
  }
  // Taking off the whole days leaves the time since midnight, which is what splits into hours and
  // minutes.
  const hh_mm_ss clock(milliseconds(unixMilliseconds) - day.time_since_epoch());
  return {fmt::format("{}:{}", clock.hours().count(), clock.minutes().count()),
          fmt::format("{}/{}/{}", unsigned(calendar.month()), unsigned(calendar.day()), int(calendar.year()))};
}

// Also serves to refresh a row, so it sets both buttons and the colour each time and does not rely
// on their former state.
void PurchaseReference::Init(const MarketPurchase& bought, ShopSupportDialog& dialog) {
  purchase = bought;
  shopSupportDialog = dialog;
  const bool validated = purchase.isValidateSucceed == 1;
  background->color = validated ? successColor : failedColor;
  succeededButton->SetActive(validated);
  failedButton->SetActive(!validated);
  orderId->SetText(purchase.orderId);
  productName->SetText(purchase.productId);
  const auto [clock, day] = TimeAndDate(purchase.purchaseTime);
  time->SetText(clock);
  date->SetText(day);
}

void PurchaseReference::OnClickValidatePurchase() { shopSupportDialog->RetryValidatePurchase(purchase); }

// Marks only this row's copy; the dialog's list keeps the old value.
void PurchaseReference::OnSucceedPurchase() {
  purchase.isValidateSucceed = 1;
  background->color = successColor;
  succeededButton->SetActive(true);
  failedButton->SetActive(false);
}

void ShopSupportDialog::Init(std::vector<MarketPurchase> purchases) {
  marketPurchases = std::move(purchases);
  // With no purchases the text for an empty list is left as the scene has it.
  if (marketPurchases.empty()) return;
  emptyText->SetActive(false);
  for (const MarketPurchase& purchase : marketPurchases) {
    PurchaseReference& row = purchaseReferenceTemplate.Create<PurchaseReference>(*parent);
    row.Init(purchase, *this);
    items.push_back(row);
  }
}

void ShopSupportDialog::UpdatePurchaseReference(const MarketPurchase& purchase) {
  for (const Ref<PurchaseReference>& row : items) {
    // Rows are matched by order id alone, and the search goes on after a match because two rows
    // may share an id.
    if (row->Purchase().orderId == purchase.orderId) row->Init(purchase, *this);
  }
}

void ShopSupportDialog::RetryValidatePurchase(const MarketPurchase& purchase) {
  _inAppMarketService->ValidatePurchase(purchase);
}

}  // namespace pelmora

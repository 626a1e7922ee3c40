#pragma once

#include "platform/billing/purchasing_module.h"
#include "platform/billing/store_app_billing.h"

namespace platform {

/// The phone's ways to take real money, all behind the one test purchase sheet.
struct Billing {
  Billing(const Handset& handset, std::function<int64_t()> unixMilliseconds)
      : bazaar("Bazaar", "com.farsitel.bazaar", sheet, handset, unixMilliseconds),
        myket("Myket", "ir.mservices.market", sheet, handset, unixMilliseconds),
        purchasing("GooglePlay", true, sheet, handset, unixMilliseconds),
        appStore("Apple", false, sheet, handset, unixMilliseconds) {}

  PurchaseSheet sheet;
  StoreAppBilling bazaar;
  StoreAppBilling myket;
  PurchasingModule purchasing;
  PurchasingModule appStore;  ///< For a phone that is no Android one.
};

}  // namespace platform

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/billing/purchase_sheet.h"
#include "platform/billing/store_purchase.h"

namespace platform {

class Handset;

/// The billing library of an app store that is installed on the phone beside the game (Bazaar, Myket): it is started
/// with the store's public key, buys a product by its id through the store app's payment sheet, and consumes what was
/// bought so that it can be bought again. Every answer comes as one of its four events. Unconsumed purchases stay
/// owned for as long as the phone runs the game.
class StoreAppBilling : public engine::Tracked {
 public:
  /// `store` names it on the sheet; `package` is the store app's, which must be installed.
  StoreAppBilling(std::string store, std::string package, PurchaseSheet& sheet, const Handset& handset,
                  std::function<int64_t()> unixMilliseconds);

  /// False for a key that is not Base64 text; the billing then stays unstarted.
  bool Init(const std::string& publicKey);
  bool IsStarted() const { return isStarted; }

  void Purchase(const std::string& productId, const std::string& payload);
  void Consume(const std::string& productId);

  const std::string& Store() const { return store; }
  const std::vector<StorePurchase>& Owned() const { return owned; }

  engine::Event<const StorePurchase&> OnPurchaseSucceeded;
  engine::Event<const std::string&> OnPurchaseFailed;
  engine::Event<const StorePurchase&> OnConsumeSucceeded;
  engine::Event<const std::string&> OnConsumeFailed;

 private:
  void OnSheetAnswer(SheetAnswer answer);

  std::string store;
  std::string package;
  PurchaseSheet& sheet;
  const Handset& handset;
  std::function<int64_t()> unixMilliseconds;
  bool isStarted = false;
  StorePurchase underWay;  ///< The purchase whose sheet is open.
  std::vector<StorePurchase> owned;
};

}  // namespace platform

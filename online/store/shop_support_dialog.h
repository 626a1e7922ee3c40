#pragma once

#include "engine/core/color.h"
#include "online/store/market_purchase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

class InAppMarketService;
class ShopSupportDialog;

/// One purchase of the support list: green once it was validated, red with a retry button while it was not.
class PurchaseReference : public Component {
 public:
  void Init(const MarketPurchase& purchase, ShopSupportDialog& dialog);
  void OnClickValidatePurchase();
  void OnSucceedPurchase();

  const MarketPurchase& Purchase() const { return purchase; }

  /// The time and the date of Unix milliseconds as the row shows them (hour:minute, month/day/year, in UTC); the
  /// date is the raw number when it names no day.
  static std::pair<std::string, std::string> TimeAndDate(int64_t unixMilliseconds);

 private:
  Ref<Object> failedButton;
  Ref<Object> succeededButton;
  Ref<engine::Image> background;
  Ref<engine::Label> orderId;
  Ref<engine::Label> productName;
  Ref<engine::Label> date;
  Ref<engine::Label> time;
  Color failedColor = engine::kWhite;
  Color successColor = engine::kWhite;

  Ref<ShopSupportDialog> shopSupportDialog;
  MarketPurchase purchase;

  BIND_FIELDS(failedButton, succeededButton, background, orderId, productName, date, time, failedColor, successColor)
  BIND_METHODS(OnClickValidatePurchase)
};

/// A list of the player's store purchases, each of which can be sent to the server's check again. No scene holds it
/// yet.
class ShopSupportDialog : public Component {
 public:
  void Init(std::vector<MarketPurchase> purchases);
  /// Refreshes every row of that order.
  void UpdatePurchaseReference(const MarketPurchase& purchase);
  void RetryValidatePurchase(const MarketPurchase& purchase);

  const std::vector<Ref<PurchaseReference>>& Items() const { return items; }

 private:
  std::vector<MarketPurchase> marketPurchases;
  Template purchaseReferenceTemplate;
  Ref<InAppMarketService> _inAppMarketService;
  Ref<Object> parent;
  OptionalRef<Object> notification;
  std::vector<Ref<PurchaseReference>> items;
  Ref<Object> emptyText;

  BIND_FIELDS(purchaseReferenceTemplate, _inAppMarketService, parent, notification, emptyText)
};

}  // namespace pelmora

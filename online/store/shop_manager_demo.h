#pragma once

#include "framework/vocabulary.h"
#include "online/store/market_purchase.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace pelmora {

class InAppMarketService;

/// A developer's screen for the store service: buy a product of the catalogue by its number, or hand the server's
/// check a made-up purchase of each store, and read in the log what the store service says.
class ShopManagerDemo : public Component {
 public:
  void PurchaseProduct(int index);

  /// Whether the made-up purchases carry the order id that the server is meant to accept.
  void ChangeValidationStatus();
  void TestValidatePurchase();

  bool validationStatus = true;

 private:
  void OnFirstRun() override;
  void OnDestroy() override;

  void OnInitializeFailed(const std::string& message);
  void OnValidatePurchaseFailed(const MarketPurchase& purchase);
  void OnPurchaseFailed(const std::string& message, bool byStore);
  void OnPurchaseCompleted(const MarketPurchase& purchase);
  void Append(const std::string& line);
  void ShowStatus();

  Ref<InAppMarketService> inAppMarketService;
  Ref<Object> loadingDialog;
  Ref<engine::Label> txtLog;
  Ref<engine::Image> imgValidationStatus;
  Asset<engine::Sprite> okaySprite;
  Asset<engine::Sprite> failSprite;
  std::string bazaarTestOrderId;
  std::string myketTestOrderId;
  std::string googlePlayTestOrderId;
  std::string refusedTestOrderId;  ///< Taken by all three when `validationStatus` is off.

  BIND_FIELDS(inAppMarketService, loadingDialog, txtLog, imgValidationStatus, okaySprite, failSprite, bazaarTestOrderId,
              myketTestOrderId, googlePlayTestOrderId, refusedTestOrderId, validationStatus)
  BIND_METHODS(PurchaseProduct, ChangeValidationStatus, TestValidatePurchase)
};

}  // namespace pelmora

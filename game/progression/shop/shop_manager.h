#pragma once

#include "framework/prices/product_cost.h"
#include "framework/progress/property_type.h"
#include "framework/vocabulary.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace pelmora {

class InAppMarketService;
class PropertiesManager;

/// The one way to charge the player, and the keeper of the balance counters. It wakes after the wallet.
class ShopManager : public Component {
 public:
  /// True for whatever is not paid from a balance. Throws for a negative amount.
  bool CanBuy(CostType costType, int64_t costAmount) const;
  bool CanBuy(const ProductCost& productCost) const { return CanBuy(productCost.costType, productCost.price); }

  /// Money, and gems outside the server-bound edition, are spent from the wallet at once. Brand coins, and gems in
  /// that edition, are only compared with the server's balance: the caller then has the server charge them. An
  /// advertisement calls neither callback.
  void PurchaseItem(CostType costType, int costAmount, Callback<> purchaseSuccessful, Callback<> failed);

  /// Charges a price as its currency asks, for a feature's item of this kind and name: at once from the wallet, or
  /// through the server for brand coins and the server-bound edition's gems. `onPaid` runs once it is paid;
  /// `onShort` when the balance falls short, here or at the server, after the counter has flashed; `onRefused` with
  /// the code of any other refusal of the server's.
  void Pay(const ProductCost& price, const std::string& itemType, const std::string& itemName, Callback<> onPaid,
           Callback<> onShort, Callback<int> onRefused = {});

  /// Whether the server holds that balance, so that only it can charge it.
  static bool IsOnServer(CostType costType);

  /// Flashes that currency's counter.
  void ErrorNotEnough(CostType costType);

  /// Shows the shop once the store's catalogue is known, asking for it first if need be. Calls made while it is on its
  /// way open the shop once.
  void OpenShop();
  void OnClickOpenShop() { OpenShop(); }

  Event<> OnOpenShop;

  /// What the player has of a currency. Brand coins, and gems in the server-bound edition, are the server's figures.
  int64_t Balance(CostType costType) const;

 private:
  void OnWake() override;
  void OnChangeProperties(PropertyType propertyType);
  void OnChangeServerBalances();

  Ref<engine::Label> vantrelScoreAmountText;
  Ref<engine::Label> gemAmountText;
  Ref<engine::Label> moneyCountText;

  // Each has the triggers "Change" and "Error".
  Ref<engine::Animator> vantrelAnimation;
  Ref<engine::Animator> gemAnimation;
  Ref<engine::Animator> moneyAnimation;

  OptionalRef<Object> shopDialog;

  Ref<PropertiesManager> propertiesManager;
  Ref<InAppMarketService> inAppMarketService;

  BIND_FIELDS(vantrelScoreAmountText, gemAmountText, moneyCountText, shopDialog, vantrelAnimation, gemAnimation,
              moneyAnimation)
  BIND_METHODS(OnClickOpenShop)
};

}  // namespace pelmora

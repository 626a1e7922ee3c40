#pragma once

#include "framework/prices/product_cost.h"
#include "framework/progress/property_type.h"
#include "online/server/shop_answers.h"
#include "online/store/in_app_product.h"

namespace engine {
class Label;
}

namespace pelmora {

/// One row of the shop: a real-money product of the catalogue, or a money pack sold for gems.
class ShopDialogItem : public Component {
 public:
  /// A label of the row that shows one of its amounts.
  struct RewardReference {
    OptionalRef<engine::Label> AmountCountText;
    RewardType rewardType = RewardType::Property;  ///< Property shows the money, Gem the gems.
    PropertyType propertyType = PropertyType::Money;

    BIND_FIELDS(AmountCountText, rewardType, propertyType)
  };

  /// Binds the row to a product, or with `moneyPack` to a money pack; `packIndex` is its place in its list.
  void Refresh(const InAppProduct& inAppProduct, const ShopMoneyPackItem& shopMoneyPackItem, bool moneyPack,
               int packIndex);

  void OnClickPurchase() { OnPurchase.Raise(*this); }

  Event<ShopDialogItem&> OnPurchase;

  OptionalRef<Object> ExtraRewardClaimed;  ///< Shown once the city's extra worker has been hired.
  bool ExtraWorker = false;                ///< Buying the product also hires the city's extra worker.
  int PackIndex = 0;
  bool MoneyPack = false;
  pelmora::ShopMoneyPackItem ShopMoneyPackItem;
  pelmora::InAppProduct InAppProduct;

 private:
  Ref<engine::Label> priceText;
  std::vector<RewardReference> RewardReferences;

  BIND_FIELDS(ExtraRewardClaimed, ExtraWorker, priceText, RewardReferences)
  BIND_METHODS(OnClickPurchase)
};

}  // namespace pelmora

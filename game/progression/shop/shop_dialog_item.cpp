/*
 * Fills a shop row from either a product or a money pack and keeps what a later tap needs.
 */
#include "game/progression/shop/shop_dialog_item.h"

#include "engine/ui/label.h"
#include "framework/prices/number_text.h"

namespace pelmora {

void ShopDialogItem::Refresh(const pelmora::InAppProduct& inAppProduct,
                             const pelmora::ShopMoneyPackItem& shopMoneyPackItem, bool moneyPack, int packIndex) {
  InAppProduct = inAppProduct;
  ShopMoneyPackItem = shopMoneyPackItem;
  MoneyPack = moneyPack;
  // ShopDialog reads this and MoneyPack back when the row is tapped.
  PackIndex = packIndex;
  priceText->SetText(moneyPack ? ToKMBFormat(shopMoneyPackItem.gemPrice) : inAppProduct.priceLocalized);
  for (const RewardReference& reward : RewardReferences) {
    if (!reward.AmountCountText) continue;
    int64_t amount = shopMoneyPackItem.amount;
    // A money pack puts its single amount in each label. A product goes by the label's type: Gem
    // takes gemValue, anything else moneyValue.
    if (!moneyPack) amount = reward.rewardType == RewardType::Gem ? inAppProduct.gemValue : inAppProduct.moneyValue;
    reward.AmountCountText->SetText(ToGroupedFormat(amount));
  }
}

}  // namespace pelmora

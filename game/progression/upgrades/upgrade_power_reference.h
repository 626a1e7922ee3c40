#pragma once

#include "engine/text/localized_string.h"
#include "framework/prices/product_cost.h"
#include "framework/progress/upgrade_level.h"
#include "framework/vocabulary.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

/// One power's row of an upgrade dialog: its level, and the price of the next.
class UpgradePowerReference : public Component {
 public:
  void Refresh();

  void OnClickUpgrade();
  void OnClickShowAd() { OnShowAd.Raise(upgradeType); }

  UpgradeType upgradeType = UpgradeType::None;
  Ref<Object> buyButton;

  Event<UpgradeType, CostType> OnUpgrade;
  Event<UpgradeType> OnShowAd;

 private:
  void ShowPrice(const ProductCost& cost);
  void ShowLevelPips(int level, int levels) const;
  Object& CostIcon(CostType costType) const;

  Ref<engine::Label> levelText;
  engine::LocalizedString levelFormat;
  Ref<engine::Label> priceText;
  Ref<Object> freeTag;
  Ref<Object> vantoCost, moneyCost, gemCost;
  Ref<Object> maxIcon;
  OptionalRef<Object> levelPips;  ///< One child for each level of the table, with a lit face as its first child.
  Ref<engine::Image> MoneyImage;

  BIND_FIELDS(upgradeType, levelText, levelFormat, priceText, freeTag, vantoCost, moneyCost, gemCost, buyButton,
              maxIcon, levelPips, MoneyImage)
  BIND_METHODS(OnClickUpgrade, OnClickShowAd)
};

}  // namespace pelmora

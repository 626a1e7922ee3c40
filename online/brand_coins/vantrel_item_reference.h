#pragma once

#include "framework/vocabulary.h"
#include "online/brand_coins/vantrel_power_data.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

/// One row of the brand-power dialog: a power's level and the price of its next one.
class VantrelItemReference : public Component {
 public:
  void Refresh(const VantrelPowerData& record);
  void OnClickOpen() { OnClickItem.Raise(*this); }

  pelmora::VanrelPowerType VanrelPowerType = pelmora::VanrelPowerType::ManaCapacity;
  Ref<engine::Image> MoneyImage;
  Event<VantrelItemReference&> OnClickItem;

 private:
  Ref<Object> vantrlCoinIcon;
  Ref<Object> moneyIcon;
  std::vector<Ref<engine::Label>> LevelIndexText;
  Ref<engine::Label> UpgradePriceText;
  std::vector<Ref<Object>> canUpgrade;
  std::vector<Ref<Object>> maxLevel;

  BIND_FIELDS(vantrlCoinIcon, moneyIcon, VanrelPowerType, LevelIndexText, UpgradePriceText, canUpgrade, maxLevel,
              MoneyImage)
  BIND_METHODS(OnClickOpen)
};

/// White when the balance of that currency pays the price, red when it does not; none for another currency.
std::optional<Color> PriceColor(CostType costType, int64_t price);

}  // namespace pelmora

/*
 * Declares a dialog component that shows one power at a time, chosen by the type passed to
 * Refresh, with its click handlers bound by name. The fields in BIND_FIELDS are filled by the
 * binding; the managers, the current power's data and the owning dialog are not in that list and
 * have to be set by code.
 */
#pragma once

#include "engine/core/tracked.h"
#include "framework/prices/price_slots.h"
#include "framework/vocabulary.h"
#include "online/brand_coins/vantrel_power_data.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

class PropertiesManager;
class ShopManager;
class VantrelDialog;
class VantrelPowerManager;

/// The upgrade panel of one brand-coin power: what it does, its level and amount, and the price of the next level.
class VantrelPowerUpgradeDialog : public Component {
 public:
  void Refresh(VanrelPowerType type);
  void OnClickUpgrade();
  void OnClickCloseDialog();
  // Until this call vantrelDialog is empty, since it is not a bound field.
  void Initialize(VantrelDialog& dialog) { vantrelDialog = &dialog; }

  Ref<engine::Image> MoneyImage;
  bool IsOpen = false;

 private:
  void UpgradeWithVantrelCoin();
  void UpgradeWithMoney();

  Ref<Object> dialogObject;
  Ref<engine::Label> nameText;
  Ref<engine::Label> descriptionText;
  std::vector<Ref<engine::Label>> levelIndexText;
  Ref<engine::Image> icon;
  std::vector<Ref<engine::Label>> currentAmountTexts;
  std::vector<Ref<Object>> upgradeObjects;
  std::vector<Ref<Object>> maxUpgradeObjects;
  std::vector<ProductCostReference> productCostReferences;
  // A plain pointer, unlike the Ref members around it: it does not own the info, which must
  // outlive its use here.
  const VantrelPowerInfo* currentVantrelPowerInfo = nullptr;
  Ref<VantrelPowerManager> vantrelPowerManager;
  Ref<VantrelDialog> vantrelDialog;
  VantrelPowerData currentVantrelPowerData;
  Ref<PropertiesManager> propertiesManager;
  Ref<ShopManager> shopManager;
  // Starts at a real power, so the value alone does not tell whether one has been chosen.
  VanrelPowerType _vanrelPowerType = VanrelPowerType::ManaCapacity;

  BIND_FIELDS(dialogObject, nameText, descriptionText, MoneyImage, levelIndexText, icon, currentAmountTexts,
              upgradeObjects, maxUpgradeObjects, productCostReferences)
  BIND_METHODS(OnClickUpgrade, OnClickCloseDialog)
};

}  // namespace pelmora

/*
 * Connects the upgrade rows to payment and to the upgrade manager. A row's request goes through
 * OnCheckUpgrade to the shop, whose callbacks either apply the upgrade or open the dialog for
 * missing currency. Added properties and newly loaded player data redraw the rows.
 */
#include "game/progression/upgrades/upgrade_power_dialog.h"

#include "framework/device/analytics_manager.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {

void UpgradePowerDialog::OnWake() {
  for (const Ref<UpgradePowerReference>& row : upgradeReferences) {
    row->OnUpgrade.Add(this, &UpgradePowerDialog::OnCheckUpgrade);
    row->OnShowAd.Add(this, &UpgradePowerDialog::OnShowAdUpgrade);
  }
  Locate<PropertiesManager>()->OnAddProperty.Add(this, [this](PropertyType) { Refresh(); });
  if (const Ref<ServerManager> server = TryLocate<ServerManager>())
    server->OnPlayerDataLoaded.Add(this, &UpgradePowerDialog::Refresh);
}

void UpgradePowerDialog::OpenDialog() {
  panel->SetActive(true);
  // Refresh does nothing while the dialog is inactive, so the panel is switched on first and the
  // rows catch up on changes made while it was closed.
  Refresh();
}

void UpgradePowerDialog::CloseDialog() {
  OnCloseDialog.Raise();
  panel->SetActive(false);
}

void UpgradePowerDialog::Refresh() {
  if (!IsActive()) return;
  for (const Ref<UpgradePowerReference>& row : upgradeReferences) row->Refresh();
}

void UpgradePowerDialog::OnCheckUpgrade(UpgradeType type, CostType costType) {
  const std::optional<ProductCost> cost = Locate<UpgradePowerManager>()->NextLevelCost(type);
  // Nothing is charged when there is no next level to price, or when the row asked for a different
  // currency from the current cost.
  if (!cost || cost->costType != costType) return;
  Locate<ShopManager>()->Pay(*cost, "UpgradePower_Player_Worker", std::string(EnumName(type)),
                             {this, [this, type, price = *cost] { Upgrade(type, price); }},
                             {this, [this, costType] { ShowNotEnough(costType); }});
}

void UpgradePowerDialog::ShowNotEnough(CostType costType) {
  Locate<NotEnoughItem_Dialog>()->Open(costType, {this, &UpgradePowerDialog::CloseDialog});
}

void UpgradePowerDialog::OnShowAdUpgrade(UpgradeType type) { Locate<UpgradePowerManager>()->UpgradePower(type); }

void UpgradePowerDialog::Upgrade(UpgradeType type, ProductCost paid) {
  Locate<UpgradePowerManager>()->UpgradePower(type);
  Refresh();
  // Payments in other currencies stop here and are not reported to analytics.
  if (paid.costType != CostType::Gem && paid.costType != CostType::VantrelCoin) return;
  AnalyticsManager::instance->ResourcesStatus(
      false, ResourceCurrency::Gem, paid.price, ResourceType::UpgradePower,
      fmt::format("City_Id_{}_Type_{}", GameDataLoader::ActiveCityId(), EnumName(type)));
}

}  // namespace pelmora

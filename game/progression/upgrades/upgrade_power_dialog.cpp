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
  if (!cost || cost->costType != costType) return;
  const auto paid = [this, type, price = *cost] {
    const bool isOnServer =
        price.costType == CostType::VantrelCoin || (price.costType == CostType::Gem && ServerManager::LocalIp->iran);
    if (!isOnServer) return Upgrade(type, price);
    // The server holds that balance: the level rises once it has charged the price.
    const auto refused = [this, costType = price.costType](int code) {
      if (code == kServerFoundTooLittle) ShowNotEnough(costType);
    };
    Locate<ServerManager>()->ActivateSpecialItems(price.price, price.costType, "UpgradePower_Player_Worker",
                                                  std::string(EnumName(type)),
                                                  {this, [=, this] { Upgrade(type, price); }}, {this, refused});
  };
  Locate<ShopManager>()->PurchaseItem(costType, cost->price, {this, paid},
                                      {this, [this, costType] { ShowNotEnough(costType); }});
}

void UpgradePowerDialog::ShowNotEnough(CostType costType) {
  Locate<NotEnoughItem_Dialog>()->Open(costType, {this, &UpgradePowerDialog::CloseDialog});
}

void UpgradePowerDialog::OnShowAdUpgrade(UpgradeType type) { Locate<UpgradePowerManager>()->UpgradePower(type); }

void UpgradePowerDialog::Upgrade(UpgradeType type, ProductCost paid) {
  Locate<UpgradePowerManager>()->UpgradePower(type);
  Refresh();
  if (paid.costType != CostType::Gem && paid.costType != CostType::VantrelCoin) return;
  AnalyticsManager::instance->ResourcesStatus(
      false, ResourceCurrency::Gem, paid.price, ResourceType::UpgradePower,
      fmt::format("City_Id_{}_Type_{}", GameDataLoader::ActiveCityId(), EnumName(type)));
}

}  // namespace pelmora

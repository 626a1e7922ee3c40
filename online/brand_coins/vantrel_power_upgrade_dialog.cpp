/*
 * Shows one power in detail and buys its next level. Refresh copies the power's record and fills
 * the panel from it, and the upgrade click works from that copy. The two currencies run in
 * opposite order: coins are compared with the balance first and charged by the server, while money
 * is taken locally after the server has agreed. Either success calls Refresh again, so the panel
 * shows the new level and price.
 */
#include "online/brand_coins/vantrel_power_upgrade_dialog.h"

#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/device/analytics_manager.h"
#include "framework/prices/number_text.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/shop/shop_manager.h"
#include "online/brand_coins/vantrel_dialog.h"
#include "online/brand_coins/vantrel_item_reference.h"
#include "online/brand_coins/vantrel_power_manager.h"

namespace pelmora {
namespace {

/// A price that a purchase cannot carry is more than any balance holds.
bool FitsAPurchase(int64_t price) { return price <= std::numeric_limits<int>::max(); }

}  // namespace

void VantrelPowerUpgradeDialog::Refresh(VanrelPowerType type) {
  _vanrelPowerType = type;
  // The managers are located on first use and kept, so Refresh must have run before a click
  // handler uses them.
  if (!propertiesManager) propertiesManager = Locate<PropertiesManager>();
  if (!vantrelPowerManager) vantrelPowerManager = Locate<VantrelPowerManager>();
  if (!shopManager) shopManager = Locate<ShopManager>();

  currentVantrelPowerData = vantrelPowerManager->GetVantrelPowerData(type);
  IsOpen = true;
  dialogObject->SetActive(true);

  // The info may be null when the settings do not list the power; icon, name and description then
  // keep their last content.
  currentVantrelPowerInfo = vantrelPowerManager->GetVantrelPowerInfo(currentVantrelPowerData.VanrelPowerType);
  if (currentVantrelPowerInfo) {
    icon->SetSprite(currentVantrelPowerInfo->Icon);
    nameText->SetText(currentVantrelPowerInfo->Name);
    descriptionText->SetText(currentVantrelPowerInfo->Description);
  }

  for (const Ref<engine::Label>& label : levelIndexText)
    label->SetText(std::to_string(currentVantrelPowerData.levelIndex));
  // The yield is the one of the city that the player stands in; the record keeps the base.
  const int64_t amount = currentVantrelPowerData.VanrelPowerType == VanrelPowerType::Score
                             ? vantrelPowerManager->ScorePerCrypto(vantrelPowerManager->CityIndex)
                             : currentVantrelPowerData.currentAmount;
  for (const Ref<engine::Label>& label : currentAmountTexts) label->SetText(ToGroupedFormat(amount));

  const int64_t price = currentVantrelPowerData.upgradePrice;
  for (const Ref<Object>& shown : upgradeObjects) shown->SetActive(price > 0);
  for (const Ref<Object>& shown : maxUpgradeObjects) shown->SetActive(price <= 0);
  // At the top level there is no price to show, and the cost slots lie untouched.
  if (price <= 0) return;

  // All slots are hidden before one is chosen, so the currency of the previous power does not stay
  // visible. A currency without a slot leaves them all hidden.
  for (const ProductCostReference& slot : productCostReferences) slot.Parent->SetActive(false);
  const auto slot =
      std::ranges::find(productCostReferences, currentVantrelPowerData.costType, &ProductCostReference::costType);
  if (slot == productCostReferences.end()) return;
  slot->Parent->SetActive(true);
  if (!slot->TextCount) return;
  slot->TextCount->SetText(ToKMBFormat(price));
  // PriceColor gives nothing for a currency whose balance it does not know, and the price is then
  // white.
  slot->TextCount->color = PriceColor(currentVantrelPowerData.costType, price).value_or(engine::kWhite);
}

void VantrelPowerUpgradeDialog::OnClickUpgrade() {
  // The top level has nothing to buy. Below it, a cost type other than the two handled here does
  // nothing.
  if (currentVantrelPowerData.upgradePrice <= 0) return;
  if (currentVantrelPowerData.costType == CostType::VantrelCoin) UpgradeWithVantrelCoin();
  if (currentVantrelPowerData.costType == CostType::Money) UpgradeWithMoney();
}

void VantrelPowerUpgradeDialog::UpgradeWithVantrelCoin() {
  // Price and type are copied into the callbacks, because the answer comes later and Refresh
  // replaces the current record. The analytics entry must carry the price that was paid: after an
  // upgrade for 200 whose next level costs 400, it reports 200.
  const int64_t price = currentVantrelPowerData.upgradePrice;
  const VanrelPowerType type = currentVantrelPowerInfo ? currentVantrelPowerInfo->VanrelPowerType : _vanrelPowerType;
  const Callback<> paid{this, [this, type, price] {
                          const Callback<> upgraded{this, [this, type, price] {
                                                      AnalyticsManager::instance->ResourcesStatus(
                                                          false, ResourceCurrency::VantrelCoin, Saturate<int>(price),
                                                          ResourceType::UpgradeVantrel, EnumName(type));
                                                      Refresh(_vanrelPowerType);
                                                    }};
                          vantrelDialog->UpgradeVantrelPower(type, CostType::VantrelCoin,
                                                             {this, &VantrelPowerUpgradeDialog::OnClickCloseDialog},
                                                             upgraded);
                        }};
  // If the player follows the not-enough dialog's offer, this panel and the brand-power dialog
  // behind it both close.
  const Callback<> shortOf{this, [this] {
                             Locate<NotEnoughItem_Dialog>()->Open(CostType::VantrelCoin,
                                                                  {this, [this] {
                                                                     OnClickCloseDialog();
                                                                     vantrelDialog->OnClickCloseDialog();
                                                                   }});
                           }};
  // PurchaseItem takes an int. A price of 2147483648 is one more than an int holds and would turn
  // negative in the cast, so it takes the not-enough path directly.
  if (!FitsAPurchase(price)) {
    shopManager->ErrorNotEnough(CostType::VantrelCoin);
    return shortOf();
  }
  // The balance is only compared here: the server charges the coins.
  shopManager->PurchaseItem(CostType::VantrelCoin, static_cast<int>(price), paid, shortOf);
}

void VantrelPowerUpgradeDialog::UpgradeWithMoney() {
  const int64_t price = currentVantrelPowerData.upgradePrice;
  // The size test comes first and also covers the cast in the success callback. CanBuy is asked
  // before the server, so that no upgrade is requested that the wallet cannot pay for.
  if (!FitsAPurchase(price) || !shopManager->CanBuy(CostType::Money, price)) {
    Locate<NotEnoughItem_Dialog>()->Open(CostType::Money, {this, [this] {
                                                             OnClickCloseDialog();
                                                             vantrelDialog->OnClickCloseDialog();
                                                           }});
    shopManager->ErrorNotEnough(CostType::Money);
    return;
  }
  // The money leaves the wallet only once the server has accepted the upgrade.
  const Callback<> upgraded{this, [this, price] {
                              // Taken before Refresh, so that the colour of the next price is
                              // judged against the reduced balance.
                              shopManager->PurchaseItem(CostType::Money, static_cast<int>(price), {}, {});
                              Refresh(_vanrelPowerType);
                            }};
  vantrelDialog->UpgradeVantrelPower(currentVantrelPowerData.VanrelPowerType, CostType::Money,
                                     {this, &VantrelPowerUpgradeDialog::OnClickCloseDialog}, upgraded);
}

// Closes this panel alone; the brand-power dialog behind it stays as it is unless the caller
// closes that too.
void VantrelPowerUpgradeDialog::OnClickCloseDialog() {
  IsOpen = false;
  dialogObject->SetActive(false);
}

}  // namespace pelmora

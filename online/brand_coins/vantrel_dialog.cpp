/*
 * Shows the player's star coins and a row for each brand power, and passes upgrades on to the
 * power manager. `OnWake` finds the managers and connects the rows and the server's data event, so
 * it must have run before the dialog is opened. From then on, clicks lead to the upgrade panel,
 * and newly loaded player data repaints what is shown.
 */
#include "online/brand_coins/vantrel_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/ui_manager.h"
#include "online/brand_coins/vantrel_item_reference.h"
#include "online/brand_coins/vantrel_power_manager.h"
#include "online/brand_coins/vantrel_power_upgrade_dialog.h"
#include "online/server/server_manager.h"

namespace pelmora {

void VantrelDialog::OnWake() {
  const auto sprite = Locate<UIManager>()->MoneySprite;
  vantrelPowerUpgradeDialog->MoneyImage->SetSprite(sprite);
  for (const Ref<VantrelItemReference>& row : vantrelItemReferences) row->MoneyImage->SetSprite(sprite);
  serverManager = Locate<ServerManager>();
  serverManager->OnPlayerDataLoaded.Add(this, &VantrelDialog::OnUpdateVantrelData);
  vantrelPowerManager = Locate<VantrelPowerManager>();
  for (const Ref<VantrelItemReference>& row : vantrelItemReferences) {
    row->OnClickItem.Add(this, &VantrelDialog::OnClickOpenUpgradeDialog);
  }
  vantrelPowerUpgradeDialog->Initialize(*this);
}

void VantrelDialog::OpenDialog() {
  dialog->SetActive(true);
  Refresh();
  // The coins are read straight from the player data, which must be loaded by now.
  SetUI(ServerManager::PlayerServerData->starCoins);
}

void VantrelDialog::Refresh() {
  for (const Ref<VantrelItemReference>& row : vantrelItemReferences) {
    row->Refresh(vantrelPowerManager->GetVantrelPowerData(row->VanrelPowerType));
  }
}

void VantrelDialog::SetUI(int64_t score) { vantrelScoreText->SetText(ToKMBFormat(score)); }

void VantrelDialog::OnClickCloseDialog() {
  // Listeners are told while the dialog is still active, so `IsOpen` has not yet changed for them.
  OnClose.Raise();
  dialog->SetActive(false);
}

void VantrelDialog::OnClickOpenUpgradeDialog(VantrelItemReference& row) {
  // Remembered so that a later data update can refresh the open panel for the same power.
  activeVanrelPowerType = row.VanrelPowerType;
  vantrelPowerUpgradeDialog->Refresh(activeVanrelPowerType);
}

void VantrelDialog::OnUpdateVantrelData() {
  // A closed panel is left alone; its next row click refreshes it anyway.
  if (vantrelPowerUpgradeDialog->IsOpen) vantrelPowerUpgradeDialog->Refresh(activeVanrelPowerType);
  SetUI(ServerManager::PlayerServerData->starCoins);
  Refresh();
}

void VantrelDialog::UpgradeVantrelPower(VanrelPowerType type, CostType costType, Callback<> onEnoughItem,
                                        Callback<> onSuccess) {
  // In both callbacks the caller's part runs first; then the one closes the dialog and the other
  // repaints the rows. The coin total is not touched here: it follows in `OnUpdateVantrelData`,
  // when the player data has been loaded again.
  vantrelPowerManager->UpgradeVantrelPower(type, costType,
                                           {this,
                                            [this, onEnoughItem] {
                                              onEnoughItem();
                                              OnClickCloseDialog();
                                            }},
                                           {this, [this, onSuccess] {
                                              onSuccess();
                                              Refresh();
                                            }});
}

}  // namespace pelmora

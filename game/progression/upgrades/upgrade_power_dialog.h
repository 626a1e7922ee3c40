#pragma once

#include "game/progression/upgrades/upgrade_power_reference.h"

namespace pelmora {

/// Sells the next level of each of its rows' powers.
class UpgradePowerDialog : public Component {
 public:
  bool IsActive() const { return panel->IsActive(); }

  void OpenDialog();
  void CloseDialog();
  void OnClickCloseDialog() { CloseDialog(); }

  std::vector<Ref<UpgradePowerReference>> upgradeReferences;
  Event<> OnCloseDialog;

 private:
  void OnWake() override;

  void Refresh();
  void OnCheckUpgrade(UpgradeType type, CostType costType);
  void OnShowAdUpgrade(UpgradeType type);
  /// Offers ways to get more; taking one closes this dialog.
  void ShowNotEnough(CostType costType);
  void Upgrade(UpgradeType type, ProductCost paid);

  /// The server's answer when the balance that it keeps is short of the price.

  Ref<Object> panel;

  BIND_FIELDS(panel, upgradeReferences)
  BIND_METHODS(OnClickCloseDialog)
};

}  // namespace pelmora

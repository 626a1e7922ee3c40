/*
 * Declares the dialog that ties the brand-power rows, the upgrade panel and the coin total to the
 * server's player data.
 */
#pragma once

#include "framework/vocabulary.h"
#include "online/brand_coins/vantrel_power_data.h"

namespace engine {
class Label;
}

namespace pelmora {

class ServerManager;
class VantrelItemReference;
class VantrelPowerManager;
class VantrelPowerUpgradeDialog;

/// The brand-power dialog: the player's brand coins and a row for each of the three powers, which opens its upgrade
/// panel.
class VantrelDialog : public Component {
 public:
  void OpenDialog();
  void Refresh();
  // Writes the coin total in shortened form; the rows are left to `Refresh`.
  void SetUI(int64_t score);
  void OnClickCloseDialog();
  void UpgradeVantrelPower(VanrelPowerType type, CostType costType, Callback<> onEnoughItem, Callback<> onSuccess);
  void OnClickOpenUpgradeDialog(VantrelItemReference& row);
  void OnUpdateVantrelData();
  bool IsOpen() const { return dialog->IsActive(); }

  Event<> OnClose;

 private:
  void OnWake() override;

  Ref<Object> dialog;
  Ref<VantrelPowerUpgradeDialog> vantrelPowerUpgradeDialog;
  Ref<engine::Label> vantrelScoreText;
  std::vector<Ref<VantrelItemReference>> vantrelItemReferences;
  Ref<VantrelPowerManager> vantrelPowerManager;
  // The power of the row clicked last. A data update reads it only while the upgrade panel is
  // open.
  VanrelPowerType activeVanrelPowerType = VanrelPowerType::ManaCapacity;
  Ref<ServerManager> serverManager;

  // The two managers are not bound here, because `OnWake` locates them.
  BIND_FIELDS(dialog, vantrelPowerUpgradeDialog, vantrelScoreText, vantrelItemReferences)
  BIND_METHODS(OpenDialog, OnClickCloseDialog)
};

}  // namespace pelmora

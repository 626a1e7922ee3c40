#pragma once

#include "framework/vocabulary.h"
#include "game/progression/upgrades/upgrade_place_type.h"

namespace pelmora {

class BuildingPlaceController;
class PlayerEnterController;
class UpgradePowerDialog;

/// Knows the dialog of each kind of upgrade spot, which a city cannot name by itself.
class UpgradePowerPlaceManager : public Component {
 public:
  Ref<UpgradePowerDialog> GetDialog(UpgradePlaceType type) const {
    return type == UpgradePlaceType::Hr ? hrUpgradePowerDialogs : playerUpgradePowerDialogs;
  }

 private:
  Ref<UpgradePowerDialog> playerUpgradePowerDialogs;
  Ref<UpgradePowerDialog> hrUpgradePowerDialogs;

  BIND_FIELDS(playerUpgradePowerDialogs, hrUpgradePowerDialogs)
};

/// A spot that opens an upgrade dialog once its building stands. The staff's also starts the hiring.
class UpgradePowerPlace : public Component {
 public:
  UpgradePlaceType upgradePlaceType = UpgradePlaceType::Player;
  Ref<PlayerEnterController> playerEnterController;

 private:
  void OnWake() override;

  void Activate();
  void OnChangeState(bool isPlayerInside);
  void OnCloseDialog();

  Ref<BuildingPlaceController> buildingPlaceController;
  Ref<UpgradePowerDialog> upgradePowerDialog;

  BIND_FIELDS(upgradePlaceType, buildingPlaceController, playerEnterController)
};

}  // namespace pelmora

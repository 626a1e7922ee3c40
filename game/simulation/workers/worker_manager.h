#pragma once

#include "framework/progress/upgrade_level.h"
#include "framework/vocabulary.h"
#include "game/progression/upgrades/upgrade_place_type.h"

namespace pelmora {

class PlayerSkinManager;
class UpgradePowerManager;
class Worker;
class WorkPlace;

/// Keeps as many workers, as strong and as quick, as the powers say, and knows the counters that they may staff.
class WorkerManager : public Component {
 public:
  /// Nobody is hired until the staff's upgrade spot has been built.
  void ActiveUpgradePlace(UpgradePlaceType upgradePlaceType);

  void AddToWorkPlaceList(WorkPlace& workPlace);

  /// Brings the staff into line with the powers, the player's skin and the extra worker.
  void GetUpgradesPowers();

  /// In hiring order.
  const std::vector<Ref<Worker>>& Workers() const { return workers; }

  std::vector<Ref<WorkPlace>> WorkPlaces;
  Event<> OnAddWorkPlace;

 private:
  void OnWake() override;

  void OnBuildingsDataLoaded();
  float Power(UpgradeType upgradeType) const;
  void HireOrDismiss();

  Template workerTemplate;

  Vec3 createPosition = kZero;
  std::vector<Ref<Worker>> workers;
  Ref<UpgradePowerManager> upgradePowerManager;
  Ref<PlayerSkinManager> playerSkinManager;
  bool hrIsActive = false;
  bool dataLoaded = false;

  BIND_FIELDS(workerTemplate)
};

}  // namespace pelmora

/*
 * Turns the upgrade and skin powers into a staff of the right number, capacity and speed. Power
 * changes, a new skin, the loaded buildings and the built Hr spot all lead to GetUpgradesPowers.
 * It does nothing until the data is loaded and the Hr spot is active, whichever comes first.
 */
#include "game/simulation/workers/worker_manager.h"

#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/player_skins/player_skin_manager.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/workers/work_place.h"
#include "game/simulation/workers/worker.h"

namespace pelmora {

void WorkerManager::OnWake() {
  upgradePowerManager = Locate<UpgradePowerManager>();
  playerSkinManager = Locate<PlayerSkinManager>();
  upgradePowerManager->OnUpgradePower.Add(this, &WorkerManager::GetUpgradesPowers);
  upgradePowerManager->OnSetPower.Add(this, &WorkerManager::GetUpgradesPowers);
  playerSkinManager->OnChangePlayerSkin.Add(this, &WorkerManager::GetUpgradesPowers);
  // Comes after the managers have been located, since the callback reads both through Power.
  Locate<BuildingPlaceManager>()->WhenLoaded({this, &WorkerManager::OnBuildingsDataLoaded});
}

void WorkerManager::OnBuildingsDataLoaded() {
  dataLoaded = true;
  // Needed before GetUpgradesPowers, which may hire at once and puts new workers here.
  createPosition = Locate<CityController>()->GetWorkerSpanPosition();
  GetUpgradesPowers();
}

void WorkerManager::ActiveUpgradePlace(UpgradePlaceType upgradePlaceType) {
  if (upgradePlaceType != UpgradePlaceType::Hr) return;
  hrIsActive = true;
  GetUpgradesPowers();
}

void WorkerManager::AddToWorkPlaceList(WorkPlace& workPlace) {
  WorkPlaces.push_back(workPlace);
  OnAddWorkPlace.Raise();
}

float WorkerManager::Power(UpgradeType upgradeType) const {
  return playerSkinManager->GetSkinPower(upgradeType) + upgradePowerManager->GetUpgradePower(upgradeType);
}

void WorkerManager::GetUpgradesPowers() {
  if (!dataLoaded || !hrIsActive) return;
  // Hiring comes first so that newcomers get their values in the same pass. Their capacity starts
  // at 0, with which they could carry nothing.
  HireOrDismiss();
  for (const Ref<Worker>& worker : workers) {
    // A capacity below the present load takes nothing away. The loader just accepts no more until
    // it holds less.
    worker->manualLoader->capacity = Saturate<int>(Power(UpgradeType::WorkerCapacity));
    worker->moveController->moveSpeed = Power(UpgradeType::WorkerSpeed);
  }
}

void WorkerManager::HireOrDismiss() {
  const float extra = GameDataLoader::current->currentMapData->extraWorker ? 1 : 0;
  // A count of 2 and the extra worker make 3, and a negative sum counts as 0.
  const int wanted = std::max(Saturate<int>(Power(UpgradeType::WorkerCount) + extra), 0);
  while (Count(workers) < wanted) workers.push_back(workerTemplate.CreateAt(Self(), createPosition).Get<Worker>());
  while (Count(workers) > wanted) {
    // The last hired goes first: from 4 down to 2, the fourth leaves and then the third. Dismiss
    // needs the entry, so it is removed afterwards.
    workers.back()->Dismiss();
    workers.pop_back();
  }
}

}  // namespace pelmora

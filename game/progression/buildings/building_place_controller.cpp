/*
 * Holds a building's level, combines that level's settings with the bonuses of the worn skin, and
 * keeps the progress record up to date. Loading runs Initialize, then Refresh for each level
 * already bought, then EndSetData, which restores the contents and only then announces the
 * building. During play UpgradeBuildingPlace raises the level instead, with the events that
 * Refresh leaves out. The index given to Initialize ties the building to its saved entry, so
 * nothing that touches that entry may run earlier.
 */
#include "game/progression/buildings/building_place_controller.h"

#include <algorithm>

#include "framework/progress/game_data_loader.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/buildings/building_place.h"
#include "game/simulation/money/money_info.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/storages/item_storage.h"
#include "game/simulation/workers/work_place.h"

namespace pelmora {

// Here rather than at its wake: the city restores it while it may still be switched off.
void BuildingPlaceController::OnBound() {
  // An Id left at its default of -1 is caught here; whether it is unique is not checked.
  if (Id < 0) throw std::invalid_argument("a building needs an Id, from 0, that no other in its city has");
  // CurrentBuildingPlace relies on this: an empty list would give it no valid index.
  if (buildings.empty()) throw std::invalid_argument("'buildings' needs at least one level");
  for (const Building& each : buildings) each.buildingPlace->Initialize(*this);
  if (buildingSkinController) buildingSkinController->OnChangeSkinData.Add(this, &BuildingPlaceController::SetSkin);
}

const BuildingPlaceController::Building& BuildingPlaceController::CurrentBuildingPlace() const {
  // With 3 levels, level -1 gives entry 0 and level 3 gives entry 2.
  return buildings[std::clamp(level, 0, MaxLevel() - 1)];
}

BuildingData& BuildingPlaceController::CurrentBuildingData() const {
  return At(GameDataLoader::current->currentMapData->buildingData, dataIndex);
}

void BuildingPlaceController::WhenActive(Callback<> callback) {
  // Being built is not enough: during loading Refresh raises the level before the skin, money and
  // items are back. Until EndSetData has run, the callback waits for the event.
  if (isRestored && Active()) return callback();
  OnBuildingActivated.Add(std::move(callback));
}

const BuildingSkinInfo& BuildingPlaceController::Skin() const {
  // An empty info stands in for a missing skin, so the figures below need no separate case.
  static const BuildingSkinInfo kNoBonus;
  return buildingSkinController ? *buildingSkinController->CurrentBuildingSkinItem().buildingSkinInfo : kNoBonus;
}

float BuildingPlaceController::GetTime() const {
  const float time = CurrentBuildingPlace().buildingSettings->Time;
  // A job of 10 seconds with a Time bonus of 0.25 takes 7.5.
  return time - time * std::max(Skin().Time, 0.0f);
}

int BuildingPlaceController::GetMoney(bool isRandom) const {
  // The amount is drawn once and the bonus is taken from that same draw: 200 with a Profit of 0.5
  // pays 300. The building must have its moneyInfo set.
  const int amount = moneyInfo->GetAmount(isRandom);
  return SaturatingAdd(amount, Saturate<int>(std::max(Skin().Profit, 0.0f) * static_cast<float>(amount)));
}

float BuildingPlaceController::GetSpeed() const { return CurrentBuildingPlace().buildingSettings->Speed; }

int BuildingPlaceController::GetCapacity() const {
  // Unlike time and profit, this bonus is a number of units and not a share: 5 with a bonus of 2
  // gives 7.
  return SaturatingAdd(CurrentBuildingPlace().buildingSettings->Capacity, std::max(Skin().Capacity, 0));
}

void BuildingPlaceController::Initialize(int index) {
  dataIndex = index;
  if (!buildingSkinController) return;
  // A reference into the progress record, so the assignment below changes the saved list itself.
  std::vector<BuildingSkins>& skins = CurrentBuildingData().listBuildingSkins;
  skins = buildingSkinController->Reconciled(skins);
}

void BuildingPlaceController::Refresh() {
  ++level;
  // Spots are only marked, with no purchase event, since these levels were bought before. Two
  // calls on an unbuilt building reach level 1 and mark spots 0 and 1.
  for (int i = 0; i <= level && i < MaxLevel(); ++i) buildings[i].buildingPlace->Completed();
  CheckSupervisor();
}

void BuildingPlaceController::CheckSupervisor() {
  // The settings are those of the current level, so this must run after the level has changed.
  if (workPlace && CurrentBuildingPlace().buildingSettings->ActiveSupervisor) workPlace->SetSupervisor();
}

void BuildingPlaceController::EndSetData() {
  if (buildingSkinController) RestoreSkin();

  // Both are put back before either is watched, or the first would save the other as empty.
  if (moneyPlaceController) moneyPlaceController->AddMoney(CurrentBuildingData().amountOfMoney, false);
  if (itemStorage) {
    itemStorage->AddNItems(CurrentBuildingData().amountOfBitcoin);
    itemStorage->storage->OnAddItem.Add(this, &BuildingPlaceController::SaveData);
    itemStorage->storage->OnGetItem.Add(this, &BuildingPlaceController::SaveData);
  }
  if (moneyPlaceController) {
    moneyPlaceController->OnAddMoney.Add(this, &BuildingPlaceController::SaveData);
    moneyPlaceController->OnGetMoney.Add(this, &BuildingPlaceController::SaveData);
  }

  // Set before the events, so that a listener calling WhenActive on a built building is answered
  // at once.
  isRestored = true;
  OnBuildingInitialized.Raise();
  if (Active()) OnBuildingActivated.Raise();
}

void BuildingPlaceController::RestoreSkin() {
  const std::vector<BuildingSkins>& skins = CurrentBuildingData().listBuildingSkins;
  if (Active()) {
    const BuildingSkins& offered = skins[std::min(level, Count(skins) - 1)];
    // A built level without an active skin gets its first one. CheckSkinData edits the same list
    // that skins refers to, so Initialize below receives the corrected state.
    if (std::ranges::none_of(offered.buildingSkins, &BuildingSkin::active)) CheckSkinData();
  }
  buildingSkinController->Initialize(skins);
}

void BuildingPlaceController::CheckSkinData() {
  std::vector<BuildingSkins>& skins = CurrentBuildingData().listBuildingSkins;
  // Marks are cleared on all levels, not just this one, so that the building ends with a single
  // active skin.
  for (BuildingSkins& offered : skins) {
    for (BuildingSkin& skin : offered.buildingSkins) skin.active = false;
  }
  skins[std::clamp(level, 0, Count(skins) - 1)].buildingSkins.front().active = true;
}

void BuildingPlaceController::UpgradeBuildingPlace() {
  ++level;
  // Past the last level there is no spot to mark, and the figures stay those of the last one.
  // Listeners of the spot's purchase event run here, before the supervisor and the skin are
  // updated.
  if (level < MaxLevel()) buildings[level].buildingPlace->Purchased();
  CheckSupervisor();
  if (buildingSkinController) {
    // A new level starts with its first skin, whatever was worn before.
    CheckSkinData();
    buildingSkinController->Refresh(CurrentBuildingData().listBuildingSkins);
  }
  // Raised after the level, supervisor and skin are settled, so that listeners read the new
  // figures.
  OnChangeBuildingState.Raise();
  // True only for the step from -1 to 0; later upgrades do not activate the building again.
  if (level == 0) OnBuildingActivated.Raise();
}

void BuildingPlaceController::SaveData() {
  GameDataLoader::current->ChangeBuildingData(dataIndex, buildingSkinController.Get(), moneyPlaceController.Get(),
                                              itemStorage.Get());
}

void BuildingPlaceController::SetSkin() {
  // The record is updated before listeners hear of the change.
  SaveData();
  OnChangeBuildingState.Raise();
}

}  // namespace pelmora

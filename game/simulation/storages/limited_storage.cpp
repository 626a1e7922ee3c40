/*
 * Takes a storage's capacity from its building and shows how full it is. Once the building is
 * active, FollowBuilding reads the capacity and subscribes to changes of its state; SetCapacity
 * then stores the value, raises OnCanAdd and redraws.
 */
#include "game/simulation/storages/limited_storage.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/progression/buildings/building_place_controller.h"

namespace pelmora {

void LimitedStorage::OnBound() {
  Storage::OnBound();
  if (!warnings.empty()) CheckPerSkin("warnings", warnings.size(), buildingSkinController);
}

void LimitedStorage::OnFirstRun() {
  if (buildingPlaceController) buildingPlaceController->WhenActive({this, &LimitedStorage::FollowBuilding});
  Storage::OnFirstRun();
}

void LimitedStorage::FollowBuilding() {
  OnUpgrade();
  buildingPlaceController->OnChangeBuildingState.AddOnce(this, &LimitedStorage::OnUpgrade);
}

void LimitedStorage::OnUpgrade() { SetCapacity(buildingPlaceController->GetCapacity()); }

void LimitedStorage::SetCapacity(int capacity) {
  Capacity = capacity;
  // Raised after the new value is stored, so that a listener who asks CanAdd gets the answer for
  // the new capacity.
  OnCanAdd.Raise();
  SetUI();
}

void LimitedStorage::SetUI() {
  if (!warnings.empty()) ForSkin(warnings, buildingSkinController)->SetActive(IsFull());
  if (const auto label = CountText()) {
    // At 9 of 10 the label reads 9/10; at 10 of 10 it is hidden.
    label->Self().SetActive(!IsFull());
    label->SetText(fmt::format("{}/{}", TotalItemCount(), Capacity));
  }
}

}  // namespace pelmora

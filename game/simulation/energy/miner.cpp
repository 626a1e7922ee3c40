/*
 * Turns charges into coins, one at a time. AddEnergy stores a charge, CheckCanWork decides whether
 * to start, Mine waits out the building's time and triggers the clip, and OnEndCreateAnimation
 * stores the coin, spends the charge and checks again. Two flags guard this cycle: mining is set
 * from the start until the coin, _miningTimeHasPassed only from the end of the wait.
 */
#include "game/simulation/energy/miner.h"

#include <algorithm>
#include <utility>

#include "engine/motion/animator.h"
#include "engine/motion/spline.h"
#include "framework/registry/service_locator.h"
#include "game/events/occurrences/sport_machines_occurrence.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/storages/storage.h"

namespace pelmora {
namespace {

constexpr std::string_view kActiveKey = "IsActive", kAddKey = "Add Item";

void Silence(engine::Animator* animator) {
  if (!animator) return;
  // A trigger left pending could otherwise play the clip when this animator is enabled again.
  animator->ResetTrigger(kAddKey);
  animator->SetEnabled(false);
}

}  // namespace

void Miner::OnBound() { CheckPerSkin("createPositions", createPositions.size(), buildingSkinController); }

void Miner::OnWake() {
  itemOccurrence->OnChangeState.Add(this, &Miner::CheckCanWork);
  lowBatteryWarning->SetActive(energyCount <= 0);
  buildingPlaceController->WhenActive({this, &Miner::OnCheckIsActive});
}

void Miner::OnEnable() { CheckCanWork(); }

// The routine ends here, but the charge is spent only with its coin, which starts again later.
void Miner::OnDisable() {
  if (animator) animator->ResetTrigger(kAddKey);
  mining = _miningTimeHasPassed = false;
}

void Miner::OnCheckIsActive() {
  Active = true;
  SetAnimator();
  buildingPlaceController->OnChangeBuildingState.Add(this, &Miner::SetAnimator);
}

void Miner::SetAnimator() {
  Silence(animator.Get());
  if (buildingSkinController) {
    for (const auto& level : buildingSkinController->BuildingSkinItemLists) {
      for (const auto& skin : level.BuildingSkinItems) Silence(skin.model->FindBelow<engine::Animator>());
    }
  }
  animator = ShownModel(Self(), buildingSkinController).FindBelow<engine::Animator>();
  if (animator) animator->SetEnabled(true);

  // The clip that would have ended the coin has just been cut off.
  if (_miningTimeHasPassed) return OnEndCreateAnimation();
  CheckCanWork();
}

void Miner::AddEnergy() {
  energyCount = SaturatingAdd(energyCount, 1);
  CheckCanWork();
}

int Miner::GetCryptoEarnedForServer() { return std::exchange(CryptoEarned, 0); }

void Miner::CheckCanWork() {
  const bool isBroken = itemOccurrence->OccurredButNotPassed;
  lowBatteryWarning->SetActive(!isBroken && energyCount <= 0);
  itemOccurrence->UpdateRepairWarning();
  // Before the first animator is found, charges only gather; SetAnimator then checks again.
  if (!animator) return;

  const bool canWork = !isBroken && energyCount > 0 && storage->CanAddItem(itemInfo);
  animator->SetBool(kActiveKey, canWork);
  if (!canWork) {
    // Charges are not saved up while the miner is broken or its storage is full: 3 waiting ones
    // become 0.
    energyCount = 0;
  } else if (!mining && Self().IsActiveInScene()) {
    Start(Mine());
  }
}

Routine Miner::Mine() {
  mining = true;
  co_await Seconds(buildingPlaceController->GetTime());
  _miningTimeHasPassed = true;
  if (animator) animator->SetTrigger(kAddKey);
}

void Miner::OnEndCreateAnimation() {
  // A call without a finished wait makes no coin, so a coin already finished by SetAnimator is not
  // made twice.
  if (!_miningTimeHasPassed) return;
  ItemReference& coin = Locate<ItemsManager>()->GetItem(itemInfo);
  Object& place = *ForSkin(createPositions, buildingSkinController);
  coin.Self().SetParent(place);
  coin.Self().SetPosition(place.Position());
  storage->AddItem(coin, true);

  // Both flags must fall before the check below, or it would take the miner for busy and start no
  // new coin.
  mining = _miningTimeHasPassed = false;
  // The count can already be 0, if the miner broke during the wait. Otherwise 2 becomes 1 and the
  // next coin starts, while 1 becomes 0 and the battery warning shows.
  energyCount = std::max(energyCount - 1, 0);
  CryptoEarned = SaturatingAdd(CryptoEarned, 1);
  CheckCanWork();
}

}  // namespace pelmora

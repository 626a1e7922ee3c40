/*
 * Runs the payment spot of a build step: it shows what is left to pay, reacts to the player
 * stepping on or off, and announces the purchase. Stepping on only tells the place manager to
 * start purchasing; the spot does not take money by itself.
 */
#include "game/progression/buildings/building_place.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {
namespace {

constexpr float kScaleUnderfoot = 1.1f;
constexpr float kScaleSeconds = 0.2f;

}  // namespace

bool BuildingPlace::PlayerEnter() const { return playerEnterController->PlayerEnter; }

void BuildingPlace::Initialize(BuildingPlaceController& building) { buildingPlaceController = building; }

void BuildingPlace::RefreshUI() {
  // With a price of 1000 and 250 paid, the label shows what 750 formats to.
  remainingText->SetText(ToKMBFormat(Remaining()));
  progressBar->SetFillAmount(Share(CurrentMoneyCount, maxMoneyCount));
}

// Reaching the price does not complete the spot here; that takes a separate call to Purchased.
void BuildingPlace::AddMoney(int64_t count) {
  CurrentMoneyCount = SaturatingAdd(CurrentMoneyCount, count);
  RefreshUI();
}

void BuildingPlace::Purchased() {
  // Marked first, so that listeners of the event already see IsCompleted as true.
  Completed();
  OnBuildingPurchased.Raise();
}

void BuildingPlace::OnWake() { playerEnterController->OnChangeState.Add(this, &BuildingPlace::OnChangeState); }

// Spots line up with the world however their buildings are turned.
void BuildingPlace::OnEnable() { Self().SetRotation(engine::kUnturned); }

void BuildingPlace::OnChangeState(bool playerIsInside) {
  // A player who steps off within 0.2 seconds would otherwise leave two tweens pulling the scale
  // in opposite directions.
  tween.Kill();
  tween = engine::tween::Scale(Self(), playerIsInside ? kScaleUnderfoot * kOne : kOne, kScaleSeconds);
  const Ref<BuildingPlaceManager> steps = Locate<BuildingPlaceManager>();
  if (playerIsInside) {
    steps->StartPurchasing();
  } else {
    steps->StopPurchasing();
  }
}

}  // namespace pelmora

/*
 * Decides what money is spent on and when to gather more. GoToUpgrades and BuyInOpenDialog share
 * one price rule, Bargain, so the walk to an upgrade spot is made when there is a row to buy at
 * its end. Build and Collect both measure the balance against what the open step still lacks:
 * Build acts once it is covered, Collect while it is not.
 */
#include "engine/ui/inspection.h"
#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/upgrades/upgrade_power_dialog.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/progression/upgrades/upgrade_power_place.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/autoplay/chores.h"

namespace drive {
namespace {

using namespace pelmora;

constexpr int64_t kPileWorthAWalk = 200;  ///< When there is nothing left to save for.

int64_t Money() { return Locate<ShopManager>()->Balance(CostType::Money); }

/// Empty in a finished city.
Ref<BuildingPlace> OpenSpot() {
  // The end is tested first, so the current step is asked for only while there is one.
  const Ref<BuildingPlaceManager> steps = Locate<BuildingPlaceManager>();
  return steps->EndBuildingPlace() ? nullptr : steps->CurrentBuildingPlaceInfo().buildingPlace;
}

Ref<UpgradePowerDialog> DialogOf(UpgradePlaceType type) { return Locate<UpgradePowerPlaceManager>()->GetDialog(type); }

engine::Object& CloseOf(const UpgradePowerDialog& dialog) { return *dialog.Self().Find("Dialog/Panel/Close"); }

/// The upgrade dialog that is open and on top.
Ref<UpgradePowerDialog> OpenDialog() {
  for (const UpgradePlaceType type : {UpgradePlaceType::Player, UpgradePlaceType::Hr}) {
    // A dialog whose close button is covered counts as not open, so whatever lies over it is dealt
    // with first.
    if (DialogOf(type)->IsActive() && engine::PixelThatReaches(CloseOf(*DialogOf(type)))) return DialogOf(type);
  }
  return nullptr;
}

/// The first row that it can pay for, and that costs at most half of what the open step does. Gems are kept.
Ref<UpgradePowerReference> Bargain(const UpgradePowerDialog& dialog) {
  const Ref<BuildingPlace> spot = OpenSpot();
  // With a step of 1000 and a balance of 900 the budget is 500; with a balance of 300 it is 300.
  // The half is taken of the step's full price, not of what remains to be paid.
  const int64_t budget = spot ? std::min(Money(), spot->maxMoneyCount / 2) : Money();
  for (const Ref<UpgradePowerReference>& row : dialog.upgradeReferences) {
    const auto cost = Locate<UpgradePowerManager>()->NextLevelCost(row->upgradeType);
    if (cost && cost->costType == CostType::Money && cost->price <= budget) return row;
  }
  return nullptr;
}

}  // namespace

bool BuyInOpenDialog(Autoplayer& player) {
  const Ref<UpgradePowerDialog> dialog = OpenDialog();
  if (!dialog) return false;
  const Ref<UpgradePowerReference> row = Bargain(*dialog);
  // One row is bought per round and the budget is worked out anew each time. Once no row fits it,
  // the dialog is closed.
  if (!row) return CloseOpenDialog(player);
  player.Tap(*row->buyButton);
  return true;
}

// Not in the chore table: BuyInOpenDialog calls it when nothing is worth buying, and Play calls it
// at the end.
bool CloseOpenDialog(Autoplayer& player) {
  const Ref<UpgradePowerDialog> dialog = OpenDialog();
  if (!dialog) return false;
  player.Tap(CloseOf(*dialog));
  return true;
}

// Does nothing, but its true ends the round, so the chores below it in the table wait while the
// player is held by a forced task.
bool SitOutTour(Autoplayer&) { return Locate<Player>()->forceTask; }

bool GoToUpgrades(Autoplayer& player) {
  for (const Ref<BuildingPlaceController>& building : Locate<BuildingPlaceManager>()->BuildingPlaceControllers()) {
    const auto* spot = building->Self().TryGet<UpgradePowerPlace>();
    // A spot opens its dialog only for one who steps onto it.
    if (!spot || !building->Active() || spot->playerEnterController->PlayerEnter) continue;
    if (!Bargain(*DialogOf(spot->upgradePlaceType))) continue;
    // Has no sign of success to wait for, so it stands for the full second unless play ends or a
    // forced task begins.
    player.Visit(spot->playerEnterController->Self(), 1, [] { return false; });
    return true;
  }
  return false;
}

bool Build(Autoplayer& player) {
  const Ref<BuildingPlace> spot = OpenSpot();
  if (!spot || !spot->Self().IsActiveInScene() || Money() < spot->Remaining()) return false;
  // The purchase shows in the open step becoming another one, or none in a finished city.
  player.Visit(spot->Self(), 5, [&] { return OpenSpot() != spot; });
  return true;
}

bool Collect(Autoplayer& player) {
  Ref<MoneyPlaceController> richest;
  int64_t total = 0;
  for (const Ref<BuildingPlaceController>& building : Locate<BuildingPlaceManager>()->BuildingPlaceControllers()) {
    const Ref<MoneyPlaceController> pile = building->moneyPlaceController;
    if (!pile || !pile->Self().IsActiveInScene() || pile->MoneyCount == 0) continue;
    total += pile->MoneyCount;
    if (!richest || pile->MoneyCount > richest->MoneyCount) richest = pile;
  }
  const Ref<BuildingPlace> spot = OpenSpot();
  // If 500 remains to be paid and the balance is 300, 200 is lacking. Piles of 120 and 90 make
  // 210, so the walk starts, to the 120 first. That leaves 80 lacking and 90 lying, so the next
  // round goes on to the second pile. In a finished city the piles must reach the fixed amount
  // together.
  const int64_t lacking = spot ? spot->Remaining() - Money() : kPileWorthAWalk;
  if (!richest || lacking <= 0 || total < lacking) return false;
  player.Visit(richest->Self(), 1, [&] { return richest->MoneyCount == 0; });
  return true;
}

}  // namespace drive

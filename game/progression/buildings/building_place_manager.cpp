/*
 * Runs a city's build steps from one saved count: steps below buildingCompletedCount are bought,
 * the step at it is open, and the rest are still closed. SetData must come first; it restores that
 * state and then calls back whoever asked through WhenLoaded. Transfer moves money into the open
 * spot while the player stands still, and BuyBuildingPlace closes the step once nothing remains to
 * pay. A camera tour of the next spot follows, at once or after a machine has been used, when the
 * action queue gives it a turn.
 */
#include "game/progression/buildings/building_place_manager.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/ui_manager.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/working_machine.h"
#include "game/progression/level/player_level_manager.h"
#include "game/simulation/money/money_manager.h"
#include "game/simulation/player/player.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

constexpr float kSecondsBetweenPayments = 0.1f;
constexpr float kTourDelay = 1;
constexpr float kTourDelayAfterLevelUp = 0.5f;
constexpr float kSecondsUntilTourReturns = 2;
constexpr float kLargeRadius = 4;
constexpr int kLargeBurst = 500;
constexpr int kSmallBurst = 100;

void SetAllActive(const std::vector<Ref<Object>>& objects, bool on) {
  for (const Ref<Object>& object : objects) object->SetActive(on);
}

}  // namespace

void BuildingPlaceManager::OnWake() {
  Locate<PropertiesManager>()->OnAddProperty.Add(this, &BuildingPlaceManager::OnAddProperty);
}

// Before SetData there is no mapData, and that counts as the end, so callers that test this first
// do nothing. With 5 steps, a count of 4 leaves the last one open and 5 ends the city.
bool BuildingPlaceManager::EndBuildingPlace() const {
  return !mapData || mapData->mapCompleted || mapData->buildingCompletedCount >= Count(steps);
}

const BuildingPlaceInfo& BuildingPlaceManager::CurrentBuildingPlaceInfo() const {
  if (EndBuildingPlace()) throw InvalidOperation("no build step is open");
  return At(steps, mapData->buildingCompletedCount);
}

void BuildingPlaceManager::WhenLoaded(Callback<> callback) {
  if (buildingDataLoaded) return callback();
  OnLoadBuildingDataFinished.Add(std::move(callback));
}

// ---- Loading

void BuildingPlaceManager::SetData(std::vector<BuildingPlaceInfo> infos) {
  mapData = GameDataLoader::current->currentMapData;
  steps = std::move(infos);
  for (const BuildingPlaceInfo& step : steps) {
    PrepareSpot(step);
    for (const Ref<BuildingPlaceController>& building : step.buildingPlaceControllers) AddBuilding(building);
  }
  // Mending compares the money paid with maxMoneyCount, which PrepareSpot has filled in, and
  // RestoreSteps relies on the mended numbers, so the three keep this order.
  MendProgress();
  Locate<PlayerLevelManager>()->Initialize();
  if (EndBuildingPlace()) GameDataLoader::current->CompleteCity();
  RefreshShowNextButton();
  RestoreSteps();
  for (const Ref<BuildingPlaceController>& building : buildings) building->EndSetData();

  // Set before the event, so a listener that calls WhenLoaded again is called back at once instead
  // of joining a list that is being raised.
  buildingDataLoaded = true;
  OnLoadBuildingDataFinished.Raise();
  if (ServerManager::LocalIp->iran) Locate<ServerManager>()->PlayerUpdateData();
}

void BuildingPlaceManager::PrepareSpot(const BuildingPlaceInfo& step) {
  BuildingPlace& spot = *step.buildingPlace;
  spot.MoneyImage->SetSprite(Locate<UIManager>()->MoneySprite);
  // A price on the spot itself wins: 800 on the spot and 500 in the step gives 800, while 0 on the
  // spot gives 500.
  if (spot.maxMoneyCount <= 0) spot.maxMoneyCount = step.price;
  spot.RefreshUI();
}

void BuildingPlaceManager::AddBuilding(Ref<BuildingPlaceController> building) {
  if (std::ranges::find(buildings, building) != buildings.end()) return;
  buildings.push_back(building);

  // Searched from the back, so the latest record with this Id is used. An index of -1 means none
  // matched, and SetBuildingData then supplies one.
  int index = Count(mapData->buildingData) - 1;
  while (index >= 0 && mapData->buildingData[index].buildingId != building->Id) --index;
  building->Initialize(index >= 0 ? index : GameDataLoader::current->SetBuildingData(*building));
}

void BuildingPlaceManager::MendProgress() {
  int& bought = mapData->buildingCompletedCount;
  const std::string city = GameDataLoader::current->CurrentCityPlace();
  if (bought > Count(steps)) {
    SaveManager::TellMended(SaveManager::GameData, city + ".buildingCompletedCount", platform::Taken::Nearest);
    bought = Count(steps);
  }
  if (EndBuildingPlace()) return;

  // A step with nothing left to pay could never be bought.
  int64_t& paid = mapData->buildingRemainingMoneyCount;
  const int64_t price = CurrentBuildingPlaceInfo().buildingPlace->maxMoneyCount;
  // Despite its name, the count holds what has been paid, not what is left. With a price of 500, a
  // record of 500 or more becomes 499, so 1 is left to pay and Transfer can complete the purchase.
  if (paid >= price) {
    SaveManager::TellMended(SaveManager::GameData, city + ".buildingRemainingMoneyCount", platform::Taken::Nearest);
    paid = price - 1;
  }
}

// With 2 of 5 bought, steps 0 and 1 are completed, step 2 gets its part payment back, and the
// objects that steps 2 to 4 would switch on go off. Ascending order matters: a bought step
// switches off its own spot after the step before has switched it on.
void BuildingPlaceManager::RestoreSteps() {
  const int bought = EndBuildingPlace() ? Count(steps) : mapData->buildingCompletedCount;
  for (int i = 0; i < Count(steps); ++i) {
    const BuildingPlaceInfo& step = steps[i];
    if (i == bought) step.buildingPlace->AddMoney(mapData->buildingRemainingMoneyCount);
    SetAllActive(step.trueBuildings, i < bought);
    SetAllActive(step.trueGamObjectAfterTask, i < bought);
    if (i >= bought) continue;
    for (const Ref<BuildingPlaceController>& building : step.buildingPlaceControllers) building->Refresh();
    step.buildingPlace->Completed();
    SetAllActive(step.falseBuildings, false);
  }
}

// ---- Buying

void BuildingPlaceManager::StartPurchasing() {
  if (!transfer.IsRunning()) transfer = Start(Transfer());
}

void BuildingPlaceManager::StopPurchasing() {
  transfer.Stop();
  transfer = {};
}

// Transfer ends when a payment brings nothing, so money that arrives while the player is on the
// spot starts it again.
void BuildingPlaceManager::OnAddProperty(PropertyType type) {
  if (type != PropertyType::Money || EndBuildingPlace()) return;
  if (CurrentBuildingPlaceInfo().buildingPlace->PlayerEnter()) StartPurchasing();
}

Routine BuildingPlaceManager::Transfer() {
  if (EndBuildingPlace()) co_return;
  // Kept for the whole routine, because after the purchase CurrentBuildingPlaceInfo gives the next
  // step while the loop must still test this spot.
  const Ref<BuildingPlace> spot = CurrentBuildingPlaceInfo().buildingPlace;
  const Ref<Player> player = Locate<Player>();
  const Ref<MoneyManager> money = Locate<MoneyManager>();
  bool tuneHasStarted = false;

  while (!spot->IsCompleted) {
    co_await Seconds(kSecondsBetweenPayments);
    if (player->IsMoving) {
      tuneHasStarted = false;
      continue;
    }
    // A sum too large for int is capped: 3,000,000,000 left is passed on as 2,147,483,647, and
    // later rounds take the rest.
    const int paid =
        money->AddMoneyToPlace(Saturate<int>(spot->Remaining()), Saturate<int>(spot->maxMoneyCount), spot->Self());
    if (paid <= 0) co_return;
    if (!std::exchange(tuneHasStarted, true)) money->PlayRisingTune();
    spot->AddMoney(paid);
    if (spot->Remaining() <= 0) BuyBuildingPlace();
  }
}

void BuildingPlaceManager::BuyBuildingPlace() {
  const BuildingPlaceInfo& step = CurrentBuildingPlaceInfo();
  BuildingPlace& spot = *step.buildingPlace;
  AudioManager::instance->PlaySound2D(AudioGroupType::Purchase);
  SetAllActive(step.falseBuildings, false);
  SetAllActive(step.trueBuildings, true);
  for (const Ref<BuildingPlaceController>& building : step.buildingPlaceControllers) building->UpgradeBuildingPlace();
  if (!spot.IsCompleted) spot.Purchased();  // No building has a level here: it is a room or a door.
  // Listeners move the saved count on, so from here EndBuildingPlace speaks of the next step while
  // step still means the bought one. Buying the last of 5 takes the count from 4 to 5, and
  // CompleteCity runs.
  OnBuildingPlacePurchased.Raise(spot);

  MakeRoom(spot);
  if (EndBuildingPlace()) GameDataLoader::current->CompleteCity();
  const bool levelledUp = Locate<PlayerLevelManager>()->AddXp(kXpForStep);
  GameDataLoader::current->SaveData();

  if (step.afterTask) {
    awaitedStep = &step;
    step.showAfterSportMachineTask->OnEndWorkEvent.Add(this, &BuildingPlaceManager::OnEndMachineTask);
    showNextBuildingButton->SetActive(false);
  } else {
    ShowNextBuilding(levelledUp ? kTourDelayAfterLevelUp : kTourDelay);
    RefreshShowNextButton();
  }
}

void BuildingPlaceManager::MakeRoom(const BuildingPlace& spot) {
  const float radius = spot.BuildingRadius;
  if (radius <= 0 && !spot.PlayerPlaceAfterPurchase) return;

  const Vec3 centre = spot.Self().Position();
  const Ref<Player> player = Locate<Player>();
  if (spot.PlayerPlaceAfterPurchase) {
    player->GoTo(spot.PlayerPlaceAfterPurchase->Position(), centre);
  } else {
    // Moves the player to the edge of the circle, straight out from its centre: centre at x = 0,
    // radius 3 and player at x = 1 give x = 3.
    player->GoTo(centre + radius * engine::Normalized(player->PlayerTransform().Position() - centre), centre);
  }

  particleSystem->Self().SetPosition(centre);
  particleSystem->radius = radius;
  particleSystem->burst = radius > kLargeRadius ? kLargeBurst : kSmallBurst;
  particleSystem->Play();
}

// ---- Showing the way

void BuildingPlaceManager::OnEndMachineTask() {
  const BuildingPlaceInfo* step = std::exchange(awaitedStep, nullptr);
  if (!step) return;
  step->showAfterSportMachineTask->OnEndWorkEvent.Remove(this, &BuildingPlaceManager::OnEndMachineTask);
  ShowNextBuilding(kTourDelay);
  RefreshShowNextButton();
  SetAllActive(step->trueGamObjectAfterTask, true);
}

void BuildingPlaceManager::RefreshShowNextButton() { showNextBuildingButton->SetActive(!EndBuildingPlace()); }

void BuildingPlaceManager::ShowNextBuilding(float delay) {
  // The end is tested first, so the flag is set just when a tour is really queued. Until EndTour
  // clears it, further requests, such as clicks on the button, are dropped.
  if (EndBuildingPlace() || std::exchange(tourIsQueued, true)) return;
  gameActionReference.OnStartAction = {this, [this, delay] { StartTour(delay); }};
  Locate<GameActionsManager>()->AddGameAction(gameActionReference, true);
}

void BuildingPlaceManager::StartTour(float delay) {
  // EndTour must run here too, or the flag and the queue's turn would stay taken.
  if (EndBuildingPlace()) return EndTour();  // The last step was bought while the tour waited for its turn.

  const Ref<CameraManager> camera = Locate<CameraManager>();
  const Callback<> comeBack(this, [camera] { camera->StartComBack(kSecondsUntilTourReturns); });
  Locate<Player>()->ForceTask(true);
  camera->ShowNextBuilding(CurrentBuildingPlaceInfo().buildingPlace->Self(), delay, comeBack, nullptr, nullptr,
                           {this, &BuildingPlaceManager::EndTour});
}

void BuildingPlaceManager::EndTour() {
  tourIsQueued = false;
  Locate<Player>()->ForceTask(false);
  gameActionReference.End();
}

}  // namespace pelmora

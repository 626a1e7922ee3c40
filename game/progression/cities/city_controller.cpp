/*
 * Starts a city and hands its data to the scene's services. OnBound rejects steps that could not
 * be played or saved, OnWake passes on the upgrades and the build steps, and OnFirstRun starts the
 * music and places the player. The order matters: the build steps are restored as the city wakes,
 * so by the first run it is known which spots are bought and which is open. After that the
 * controller keeps the price labels in line with the upgrades.
 */
#include "game/progression/cities/city_controller.h"

#include <map>

#include "engine/ui/label.h"
#include "framework/audio/audio_manager.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/energy/miners_controller.h"
#include "game/simulation/money/money_info.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"

namespace pelmora {
namespace {

bool IsBought(const Ref<BuildingPlace>& spot) { return spot && spot->IsCompleted; }

void CheckStep(const BuildingPlaceInfo& step) {
  const std::string spot = step.buildingPlace->Self().Path();
  // Either price will do, as PrepareSpot falls back from the spot's to the step's. With neither,
  // MendProgress would turn a payment of 0 into -1.
  if (step.price <= 0 && step.buildingPlace->maxMoneyCount <= 0) {
    throw std::invalid_argument(fmt::format("the step at {} needs a price above 0", spot));
  }
  if (step.afterTask && !step.showAfterSportMachineTask) {
    throw std::invalid_argument(fmt::format("the step at {} has afterTask; set showAfterSportMachineTask too", spot));
  }
}

}  // namespace

bool CityController::CallBuildingIsBought() const { return IsBought(theBuildingAfterWhichTheCallCustomerIsActivated); }

bool CityController::SleepBuildingIsBought() const {
  return IsBought(theBuildingAfterWhichTheSleepCustomerIsActivated);
}

void CityController::OnBound() {
  std::map<int, Ref<BuildingPlaceController>> buildingsById;
  bool firstMoneyIsSaved = false;
  for (const BuildingPlaceInfo& step : buildingPlaceInfos) {
    CheckStep(step);
    for (const Ref<BuildingPlaceController>& building : step.buildingPlaceControllers) {
      // emplace keeps the first building with an Id, so one building listed by several steps
      // passes, while two buildings with the same Id throw. AddBuilding finds the saved record by
      // Id, so those two would share one record.
      const auto& holder = buildingsById.emplace(building->Id, building).first->second;
      if (holder != building) {
        throw std::invalid_argument(fmt::format("{} and {} both have the Id {}; change one", holder->Self().Path(),
                                                building->Self().Path(), building->Id));
      }
      firstMoneyIsSaved |= building->moneyPlaceController.Get() == firstMoneyPlaceController.Get();
    }
  }
  // A player who quit before collecting it would come back with nothing to start from.
  if (!firstMoneyIsSaved) {
    throw std::invalid_argument(
        "the first pile would not be saved; make it the moneyPlaceController of a building that a step lists");
  }
}

int CityController::GetCryptoEarnedForServer() {
  int sum = 0;
  // The sum stops at the largest int instead of wrapping: 2,000,000,000 and 500,000,000 give
  // 2,147,483,647.
  for (const auto& group : _minersControllers) sum = SaturatingAdd(sum, group->GetCryptoEarnedForServer());
  return sum;
}

void CityController::OnWake() {
  const Ref<UpgradePowerManager> upgrades = Locate<UpgradePowerManager>();
  upgrades->SetData(upgradePowerInfos);
  Locate<BuildingPlaceManager>()->SetData(buildingPlaceInfos);
  upgrades->OnUpgradePower.Add(this, &CityController::OnSetItemPrice);
  upgrades->OnSetPower.Add(this, &CityController::OnSetItemPrice);
  // The events are joined after both SetData calls, so the labels get their first text here.
  OnSetItemPrice();
}

void CityController::OnFirstRun() {
  if (playMusic->IsCompleted) {
    PlayMusic();
  } else {
    playMusic->OnBuildingPurchased.Add(this, &CityController::PlayMusic);
  }
  Locate<BuildingPlaceManager>()->WhenLoaded({this, &CityController::Initialize});
}

void CityController::Initialize() {
  const Ref<BuildingPlaceManager> steps = Locate<BuildingPlaceManager>();
  // The end is tested first, because CurrentBuildingPlaceInfo throws when no step is open.
  const bool isNewcomer = !steps->EndBuildingPlace() && steps->CurrentBuildingPlaceInfo().buildingPlace == firstDoor;
  if (isNewcomer) PayFirstMoney();
  Locate<Player>()->SetDefaultPosition((isNewcomer ? playerFirstPlace : playerDefaultPlace)->Position());
}

void CityController::PayFirstMoney() {
  // The flag is set as it is read. A player who left before buying the first door is placed as a
  // newcomer again but is not paid twice.
  if (std::exchange(GameDataLoader::current->currentMapData->setFirstMoney, true)) return;
  const int amount = cityInfo->Id == 0 ? SaveManager::Default_Money_Count : cityInfo->Default_P_M;
  firstMoneyPlaceController->AddMoney(amount, true);
}

void CityController::OnSetItemPrice() {
  const double profit = Locate<UpgradePowerManager>()->GetUpgradePower(UpgradeType::Profit);
  const std::string price = std::to_string(Saturate<int>(moneyInfo->GetAmount(false) + profit));
  for (const Ref<engine::Label>& label : itemPriceTexts) label->SetText(price);
}

void CityController::PlayMusic() { AudioManager::instance->PlayMusic(AudioGroupType::Music); }

}  // namespace pelmora

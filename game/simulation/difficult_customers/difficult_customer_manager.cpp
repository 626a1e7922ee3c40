/*
 * Decides which kind of trouble comes next and which host gets it, and settles the account when it
 * is over. Purchases of buildings fill the list of unlocked kinds; each request draws a kind from
 * a shrinking copy of that list, then a random free host of that kind. The request ends in exactly
 * one of two events, created or failed. ShowArrow and SolvedDifficultCustomerProblem are called
 * with the host afterwards, and share the arrow's id through its record.
 */
#include "game/simulation/difficult_customers/difficult_customer_manager.h"

#include <algorithm>

#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/arrow_on_screen_manager.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "game/events/in_game_events_data.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/cities/city_controller.h"
#include "game/simulation/customers/customer.h"

namespace pelmora {
namespace {

constexpr int kSolvingReward = 50;

}  // namespace

void DifficultCustomerManager::OnFirstRun() {
  _cityController = Locate<CityController>();
  Locate<BuildingPlaceManager>()->WhenLoaded({this, &DifficultCustomerManager::UnlockTypes});
}

void DifficultCustomerManager::UnlockTypes() {
  if (_cityController->SleepBuildingIsBought()) Unlock(DifficultCustomerType::Sleep);
  if (_cityController->CallBuildingIsBought()) Unlock(DifficultCustomerType::Call);
  // Two is the number of kinds in DifficultCustomerType. Purchases are followed only while one is
  // still locked, and a new kind would have to raise this number here and in the handler below.
  if (Count(difficultCustomerTypesMainList) < 2) {
    Locate<BuildingPlaceManager>()->OnBuildingPlacePurchased.Add(this,
                                                                 &DifficultCustomerManager::OnBuildingPlacePurchased);
  }
}

void DifficultCustomerManager::OnBuildingPlacePurchased(BuildingPlace&) {
  if (_cityController->SleepBuildingIsBought()) Unlock(DifficultCustomerType::Sleep);
  if (_cityController->CallBuildingIsBought()) Unlock(DifficultCustomerType::Call);
  if (Count(difficultCustomerTypesMainList) == 2) {
    Locate<BuildingPlaceManager>()->OnBuildingPlacePurchased.Remove(
        this, &DifficultCustomerManager::OnBuildingPlacePurchased);
  }
}

void DifficultCustomerManager::Unlock(DifficultCustomerType type) {
  // The purchase handler tries both kinds again at each purchase. Without this check a kind would
  // enter twice, and the count of 2 would be reached with the other still locked.
  if (std::ranges::find(difficultCustomerTypesMainList, type) == difficultCustomerTypesMainList.end()) {
    difficultCustomerTypesMainList.push_back(type);
  }
}

void DifficultCustomerManager::CreateDifficultCustomer() {
  if (difficultCustomerTypesMainList.empty()) return OnFailCreateDifficultCustomer.Raise();

  const DifficultCustomerType type = DrawType();
  std::vector<IDifficultCustomerController*> hosts;
  for (const DifficultCustomerController& record : difficultCustomerControllers) {
    IDifficultCustomerController& host = *record.difficultCustomerController;
    if (host.GetDifficultCustomerType() == type && !host.ActiveDifficultCustomer) hosts.push_back(&host);
  }
  // The drawn kind is already spent by now, so after a failure the next request goes on with what
  // is left of the turn.
  if (hosts.empty()) return OnFailCreateDifficultCustomer.Raise();

  IDifficultCustomerController& host = *hosts[Random().Range(0, Count(hosts))];
  if (host.CreateDifficultCustomer()) {
    OnDifficultCustomerCreated.Raise(host);
  } else {
    OnFailCreateDifficultCustomer.Raise();
  }
}

DifficultCustomerType DifficultCustomerManager::DrawType() {
  // A kind unlocked in the middle of a turn joins at the next refill. With Sleep and Call
  // unlocked, a first draw of Call leaves only Sleep for the second, and the third starts a new
  // turn.
  if (tempDifficultCustomerTypesList.empty()) tempDifficultCustomerTypesList = difficultCustomerTypesMainList;
  const int drawn = Random().Range(0, Count(tempDifficultCustomerTypesList));
  const DifficultCustomerType type = tempDifficultCustomerTypesList[drawn];
  tempDifficultCustomerTypesList.erase(tempDifficultCustomerTypesList.begin() + drawn);
  return type;
}

void DifficultCustomerManager::ShowArrow(IDifficultCustomerController& host) {
  DifficultCustomerController* record = FindRecord(host);
  if (!record) return;
  // The host must have set CurrentDifficultCustomer before this. The id is kept because HideArrow
  // needs it later.
  record->id = Locate<ArrowOnScreenManager>()->ShowArrow(host.CurrentDifficultCustomer->Self(),
                                                         inGameEventsData->warningArrowColor);
}

void DifficultCustomerManager::SolvedDifficultCustomerProblem(IDifficultCustomerController& host) {
  const DifficultCustomerController* record = FindRecord(host);
  if (!record) return;
  Locate<ArrowOnScreenManager>()->HideArrow(record->id);
  Locate<PropertiesManager>()->AddProperty(PropertyType::Money, kSolvingReward);
  Locate<PropertyItemParticleAnimationManager>()->PlayParticleAnimation(PropertyItemType::Money, kSolvingReward, kZero);
  // The host's customer is read here, after the payment, so the host must not clear
  // CurrentDifficultCustomer before this method returns.
  OnSolvedDifficultCustomer.Raise(*host.CurrentDifficultCustomer);
}

// Matches by address, and gives null for a host that never registered; the callers then do
// nothing. The pointer goes into the vector, so it holds only until another host is added.
DifficultCustomerManager::DifficultCustomerController* DifficultCustomerManager::FindRecord(
    const IDifficultCustomerController& host) {
  for (DifficultCustomerController& record : difficultCustomerControllers) {
    if (record.difficultCustomerController.Get() == &host) return &record;
  }
  return nullptr;
}

}  // namespace pelmora

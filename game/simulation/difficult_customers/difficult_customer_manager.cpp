#include "game/simulation/difficult_customers/difficult_customer_manager.h"

#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/arrow_on_screen_manager.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "game/events/in_game_events_data.h"
#include "game/simulation/customers/customer.h"

namespace pelmora {
namespace {

constexpr int kSolvingReward = 50;

}  // namespace

void DifficultCustomerManager::ShowArrow(IDifficultCustomerController& host) {
  DifficultCustomerController* record = FindRecord(host);
  if (!record) return;
  record->id = Locate<ArrowOnScreenManager>()->ShowArrow(host.CurrentDifficultCustomer->Self(),
                                                         inGameEventsData->warningArrowColor);
}

void DifficultCustomerManager::SolvedDifficultCustomerProblem(IDifficultCustomerController& host) {
  const DifficultCustomerController* record = FindRecord(host);
  if (!record) return;
  Locate<ArrowOnScreenManager>()->HideArrow(record->id);
  Locate<PropertiesManager>()->AddProperty(PropertyType::Money, kSolvingReward);
  Locate<PropertyItemParticleAnimationManager>()->PlayParticleAnimation(PropertyItemType::Money, kSolvingReward, kZero);
  OnSolvedDifficultCustomer.Raise(*host.CurrentDifficultCustomer);
}

DifficultCustomerManager::DifficultCustomerController* DifficultCustomerManager::FindRecord(
    const IDifficultCustomerController& host) {
  for (DifficultCustomerController& record : difficultCustomerControllers) {
    if (record.difficultCustomerController.Get() == &host) return &record;
  }
  return nullptr;
}

}  // namespace pelmora

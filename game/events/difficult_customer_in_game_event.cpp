/*
 * Asks the manager to make a customer difficult each round and listens to the controllers to learn
 * who it became. That customer is then set as the victim, which lets the base class go on to the
 * warning. Controllers added after the start are listened to as well.
 */
#include "game/events/difficult_customer_in_game_event.h"

#include "framework/registry/service_locator.h"
#include "framework/shell/arrow_on_screen_manager.h"
#include "framework/shell/camera_manager.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/difficult_customers/difficult_customer_manager.h"

namespace pelmora {
namespace {

constexpr float kSecondsAtVictim = 2;

}  // namespace

void DifficultCustomerInGameEvent::Init() {
  _difficultCustomerManager = Locate<DifficultCustomerManager>();
  for (const auto& record : _difficultCustomerManager->DifficultCustomerControllers()) {
    ListenTo(*record.difficultCustomerController);
  }
  _difficultCustomerManager->OnAddToControllers.Add(this, &DifficultCustomerInGameEvent::ListenTo);
  InGameEvent::Init();
}

void DifficultCustomerInGameEvent::ListenTo(IDifficultCustomerController& host) {
  host.OnDifficultCustomerCreated.Add(this, &DifficultCustomerInGameEvent::OnDifficultCustomerCreated);
}

void DifficultCustomerInGameEvent::SetData() {
  // Arms the next check first, so the rounds go on even when nobody can be made difficult.
  OccurrencePassed();
  _difficultCustomerManager->CreateDifficultCustomer();
}

void DifficultCustomerInGameEvent::OccurrencePassed() { ArmCheck(eventData->repeatRate); }

void DifficultCustomerInGameEvent::OnDifficultCustomerCreated(IDifficultCustomerController& host) {
  Customer& customer = *host.CurrentDifficultCustomer;
  SetVictimTransform(customer.CustomerTransform());
  customer.OnSolvedProblem.Add(this, &DifficultCustomerInGameEvent::OnSolvedProblem);
}

void DifficultCustomerInGameEvent::OnSolvedProblem(Customer& customer) {
  // The handler is added each time a customer becomes difficult; left on, it would pile up on one
  // chosen twice.
  customer.OnSolvedProblem.Remove(this, &DifficultCustomerInGameEvent::OnSolvedProblem);
}

bool DifficultCustomerInGameEvent::HandleWarning() {
  if (!HasWarning()) {
    // Even without a flight the turn in the action queue has to be ended, or it would stay taken.
    OnEndActionGameActionReference();
    return false;
  }
  MoveCamera({this, [this] { _cameraManager->StartComBack(kSecondsAtVictim); }},
             {this, [this] {
                Locate<ArrowOnScreenManager>()->BackToPlayerAllPreHidedArrows();
                OnEndActionGameActionReference();
              }});
  // From here on LocationShown answers true, so an event set to Once flies the camera no second
  // time.
  StoreLocationShown();
  return true;
}

}  // namespace pelmora

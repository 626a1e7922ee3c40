/*
 * Runs the wheel's animation with its use and resizes special customers around the base machine's
 * handling of arrivals and departures.
 */
#include "game/simulation/sport_machines/hamster_wheel.h"

#include "engine/motion/clip_player.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/simulation/customers/customer.h"

namespace pelmora {
namespace {

constexpr float kSpecialCustomerScale = 0.8f;

}  // namespace

void HamsterWheel::OnFirstRun() {
  // A machine may have no skins, and then there is nothing to listen to.
  if (Skins()) Skins()->OnSetSkin.Add(this, &HamsterWheel::PlayTheAnimationOfTheNewSkin);
}

void HamsterWheel::PlayUsingAnimation() { Animation().Play(); }

void HamsterWheel::StopUsingAnimation() { Animation().Stop(); }

void HamsterWheel::CustomerInPosition(Customer& customer) {
  SportMachine::CustomerInPosition(customer);
  ScaleSpecialCustomers(kSpecialCustomerScale);
}

void HamsterWheel::RemoveCustomer() {
  // Restores the size before the base call, while the leaving customer can still be found in
  // customers.
  ScaleSpecialCustomers(1);
  SportMachine::RemoveCustomer();
}

// Sets the scale outright instead of multiplying it, so a second arrival leaves a special customer
// at 0.8, not 0.64.
void HamsterWheel::ScaleSpecialCustomers(float scale) {
  for (const Ref<Customer>& customer : customers) {
    if (customer->IsSpecial) customer->Self().SetLocalScale(kOne * scale);
  }
}

}  // namespace pelmora

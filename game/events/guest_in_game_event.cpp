/*
 * Runs a round around a guest: the choice only tells the customer manager to ready one, its
 * created event later supplies the victim, and its leaving event ends the round. The derived kinds
 * merely name the manager's call and events to use.
 */
#include "game/events/guest_in_game_event.h"

#include "framework/registry/service_locator.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_manager.h"

namespace pelmora {

void GuestInGameEvent::Init() {
  _customerManager = Locate<CustomerManager>();
  OnGuestLeaves(*_customerManager).Add(this, [this] { OccurrencePassed(); });
  OnGuestCreated(*_customerManager).Add(this, &GuestInGameEvent::OnCreated);
  InGameEvent::Init();
}

// No victim is known yet, so a warning due before the guest appears has to wait for OnCreated.
void GuestInGameEvent::SetData() { ReadyGuest(*_customerManager); }

void GuestInGameEvent::OnCreated(Customer& customer) { SetVictimTransform(customer.CustomerTransform()); }

void VIPCustomerInGameEvent::ReadyGuest(CustomerManager& manager) { manager.ReadyVipCustomer(); }
// Returns a reference because Init must subscribe to the manager's own event.
Event<Customer&>& VIPCustomerInGameEvent::OnGuestCreated(CustomerManager& manager) {
  return manager.OnVipCustomerCreated;
}
Event<>& VIPCustomerInGameEvent::OnGuestLeaves(CustomerManager& manager) { return manager.OnVipCustomerLeaves; }

void SpecialCustomerInGameEvent::ReadyGuest(CustomerManager& manager) { manager.ReadySpecialCustomer(); }
Event<Customer&>& SpecialCustomerInGameEvent::OnGuestCreated(CustomerManager& manager) {
  return manager.OnSpecialCustomerCreated;
}
Event<>& SpecialCustomerInGameEvent::OnGuestLeaves(CustomerManager& manager) { return manager.OnSpecialCustomerLeaves; }

}  // namespace pelmora

#pragma once

#include "game/events/in_game_event.h"

namespace pelmora {

class Customer;
class CustomerManager;

/// Brings a guest of a kind of its own as the gym's next customer; the round is over once the guest has left.
class GuestInGameEvent : public InGameEvent {
 protected:
  void Init() override;
  void SetData() override;

  /// The manager's word that the next customer is a guest, and its events for one.
  virtual void ReadyGuest(CustomerManager& manager) = 0;
  virtual Event<Customer&>& OnGuestCreated(CustomerManager& manager) = 0;
  virtual Event<>& OnGuestLeaves(CustomerManager& manager) = 0;

 private:
  void OnCreated(Customer& customer);

  Ref<CustomerManager> _customerManager;

  BIND_BASE(InGameEvent)
};

/// A VIP, who orders two or three times as much, now and then.
class VIPCustomerInGameEvent : public GuestInGameEvent {
 protected:
  void ReadyGuest(CustomerManager& manager) override;
  Event<Customer&>& OnGuestCreated(CustomerManager& manager) override;
  Event<>& OnGuestLeaves(CustomerManager& manager) override;

  BIND_BASE(GuestInGameEvent)
};

/// A strongman, who needs a machine for one, now and then.
class SpecialCustomerInGameEvent : public GuestInGameEvent {
 protected:
  void ReadyGuest(CustomerManager& manager) override;
  Event<Customer&>& OnGuestCreated(CustomerManager& manager) override;
  Event<>& OnGuestLeaves(CustomerManager& manager) override;

  BIND_BASE(GuestInGameEvent)
};

}  // namespace pelmora

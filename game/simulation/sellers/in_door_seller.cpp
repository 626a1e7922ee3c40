/*
 * Sends a served customer on to a sports machine, or holds it at the head of the queue and tries
 * again when the manager announces a usable machine.
 */
#include "game/simulation/sellers/in_door_seller.h"

#include "game/simulation/sport_machines/sports_machine_manager.h"

namespace pelmora {

void InDoorSeller::OnWake() {
  Seller::OnWake();
  sportsMachineManager->OnSportsMachineIsUsableEvent.Add(this, &InDoorSeller::OnTableIsUsable);
  tableInUseless->SetActive(false);
}

void InDoorSeller::SendCustomer() {
  Customer& customer = FirstCustomer();
  customerIsWaitingForUsableTable = !sportsMachineManager->SportsMachineIsUsable(customer);
  tableInUseless->SetActive(customerIsWaitingForUsableTable);
  if (customerIsWaitingForUsableTable) return;

  // The order matters: the customer is sent while it is still the head, and the base call comes
  // last so that its refill no longer counts the one who left.
  sportsMachineManager->SendToSportsMachine(customer);
  RemoveCustomerFromQueue();
  Seller::SendCustomer();
}

void InDoorSeller::OnTableIsUsable() {
  if (customerIsWaitingForUsableTable) SendCustomer();
}

}  // namespace pelmora

/*
 * Holds back the base seller's sending step until a table is free; the table manager's event then
 * repeats the attempt for the customer still waiting.
 */
#include "game/developer/table_seller.h"

#include "game/tables/table_manager.h"

namespace pelmora {

void TableSeller::OnWake() {
  Seller::OnWake();
  tableManager->OnTableIsUsable.Add(this, &TableSeller::OnTableIsUsable);
  tableInUseless->SetActive(false);
}

void TableSeller::SendCustomer() {
  customerIsWaitingForUsableTable = !tableManager->TableIsUsable();
  tableInUseless->SetActive(customerIsWaitingForUsableTable);
  if (customerIsWaitingForUsableTable) return;

  // Must come before the removal, after which FirstCustomer would no longer name this customer.
  tableManager->SendToTable(FirstCustomer());
  RemoveCustomerFromQueue();
  Seller::SendCustomer();
}

void TableSeller::OnTableIsUsable() {
  if (customerIsWaitingForUsableTable) SendCustomer();
}

}  // namespace pelmora

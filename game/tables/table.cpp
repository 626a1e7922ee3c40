/*
 * Runs a table through its round: seats are booked, customers arrive and put down their items,
 * these are eaten, trash is left, and clearing it opens the table again. AddCustomer books a seat
 * and sends the customer walking, OnCustomerArrived seats them, and the arrival that fills the
 * last seat starts Eat. After the meal _tableIsNotClean keeps the table closed until CheckClean
 * finds the trash empty. EmptySpaceCount falls with each booking and is restored in CheckClean,
 * not when Eat frees the seats.
 */
#include "game/tables/table.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/storages/storage_controller.h"
#include "game/tables/table_manager.h"
#include "game/tables/table_trash.h"

namespace pelmora {
namespace {

// Eat does not wait for this, so an item shrinks while the next one's time is running.
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void Table::OnWake() {
  tableManager = Locate<TableManager>().Get();
  tableTrash->OnGetItem.Add(this, &Table::CheckClean);
  for (const Ref<Chair>& chair : chairs) {
    chair->table = *this;
    chair->IsReserve = false;
    chair->CustomerIsSitting = false;
  }
  EmptySpaceCount = Count(chairs);
}

void Table::OnFirstRun() {
  // Registering comes first, as it subscribes the manager to the event raised next.
  tableManager->AddToTables(*this);
  OnTableCleaned.Raise();
}

void Table::OnDestroy() { tableTrash->OnGetItem.Remove(this, &Table::CheckClean); }

bool Table::IsUsable() const {
  return !_tableIsNotClean && !chairs.empty() &&
         std::ranges::any_of(chairs, [](const Ref<Chair>& chair) { return !chair->IsReserve; });
}

void Table::AddCustomer(Customer& customer) {
  // Call this only on a table that IsUsable accepts, since the count drops even if no seat is
  // found.
  --EmptySpaceCount;
  for (const Ref<Chair>& chair : chairs) {
    if (chair->IsReserve) continue;
    chair->IsReserve = true;
    chair->customer = customer;
    customer.OnInPosition.Add(this, &Table::OnCustomerArrived);
    customer.Go(chair->ChairTransform().Position(), Self().Position(), false);
    return;
  }
}

void Table::OnCustomerArrived(Customer& customer) {
  customer.OnInPosition.Remove(this, &Table::OnCustomerArrived);
  for (const Ref<Chair>& chair : chairs) {
    if (chair->customer != &customer) continue;
    chair->CustomerIsSitting = true;
  }
  customer.EatAnimation();
  while (const Ref<ItemReference> item = customer.storageController->GetItem()) storageController->AddItem(*item, true);
  // The newcomer's items are already on the table at this point, so Eat counts them in.
  if (std::ranges::all_of(chairs, [](const Ref<Chair>& chair) { return chair->CustomerIsSitting; })) Start(Eat());
}

Routine Table::Eat() {
  const int count = storageController->TotalItemCount();
  for (int eaten = 0; eaten < count; ++eaten) {
    co_await Seconds(buildingPlaceController->GetTime());
    const Ref<ItemReference> item = storageController->GetItem();
    if (!item) continue;
    // Eaten items go back to their pool once they have shrunk away.
    engine::tween::Scale(item->Self(), kZero, kShrinkSeconds).OnComplete({this, [item] {
                                                                            if (item)
                                                                              Locate<ItemsManager>()->DeActiveItem(
                                                                                  *item);
                                                                          }});
  }
  // Set before the seats are freed, so that IsUsable stays false while they are unbooked. The
  // count dates from the start of the meal: three items leave three pieces of trash, and AddMoney
  // is given 3.
  _tableIsNotClean = true;
  for (int piece = 0; piece < count; ++piece) tableTrash->AddItem(tableManager->CreateTrash(), true);
  for (const Ref<Chair>& chair : chairs) {
    // Kept aside so that the chair is already cleared when the customer is sent on.
    const Ref<Customer> guest = chair->customer;
    chair->IsReserve = false;
    chair->CustomerIsSitting = false;
    chair->customer = {};
    if (guest) tableManager->CustomerLeft(*guest);
  }
  moneyPlaceController->AddMoney(count, true);
}

void Table::CheckClean() {
  if (!tableTrash->IsEmpty()) return;
  _tableIsNotClean = false;
  EmptySpaceCount = Count(chairs);
  OnTableCleaned.Raise();
}

}  // namespace pelmora

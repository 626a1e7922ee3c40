/*
 * Sends a customer to the bar and, once it reports that it is in position, creates the drink,
 * hands it over and adds the price after a short delay.
 */
#include "game/simulation/factories/drink_place.h"

#include "game/simulation/customers/customer.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/storages/storage_controller.h"

namespace pelmora {
namespace {

constexpr int kPrice = 1;
constexpr float kSecondsToPay = 0.2f;

}  // namespace

void DrinkPlace::AddCustomer(Customer& customer) {
  customer.OnInPosition.Add(this, &DrinkPlace::OnCustomerInPosition);
  customer.Go(customerPosition->Position(), BarTransform().Position(), false);
}

void DrinkPlace::OnCustomerInPosition(Customer& customer) {
  // Without this, the customer would be served again if the event were raised at a later stop.
  customer.OnInPosition.Remove(this, &DrinkPlace::OnCustomerInPosition);
  Object& drink = itemInfo->itemTemplate.CreateAt(BarTransform(), BarTransform().Position());
  customer.storageController->AddItem(drink.Get<ItemReference>(), true);
  After(kSecondsToPay, {this, [this] { moneyPlaceController->AddMoney(kPrice, true); }});
}

}  // namespace pelmora

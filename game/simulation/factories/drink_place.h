#pragma once

#include "game/simulation/items/item_info.h"

namespace pelmora {

class Customer;
class MoneyPlaceController;

/// A bar that hands a drink to the customer who is sent to it, for a token price.
class DrinkPlace : public Component {
 public:
  /// The customer comes over, is served, and stays until someone sends it on.
  void AddCustomer(Customer& customer);

  Object& BarTransform() const { return Self(); }

 private:
  void OnCustomerInPosition(Customer& customer);

  Asset<ItemInfo> itemInfo;
  Ref<Object> customerPosition;
  Ref<MoneyPlaceController> moneyPlaceController;

  BIND_FIELDS(itemInfo, customerPosition, moneyPlaceController)
};

}  // namespace pelmora

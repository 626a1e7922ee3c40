#pragma once

#include <deque>
#include <map>

#include "game/simulation/customers/customer_setting.h"

namespace pelmora {

class Customer;
class Seller;

/// The scene's pools of customers, one for each kind.
class CustomerCreator : public Component {
 public:
  /// A customer with a new order for the seller's goods. `min` and `max` bound an ordinary customer's order.
  Customer& CreatCustomer(Vec3 position, Seller& seller, bool createVipCustomer, bool createSpecialCustomer, int min,
                          int max);

  /// Switches a customer off and keeps it for a later visit.
  void DeActiveCustomer(Customer& customer);

  /// How many customers are about.
  int ActiveCount() const { return activeCount; }

 private:
  static constexpr std::string_view Normal = "normal", Special = "special", Vip = "vip";

  std::deque<Ref<Customer>>& Pool(bool isVip, bool isSpecial);
  const Template& NextLook(bool isVip, bool isSpecial) const;

  Asset<CustomerSetting> customerSetting;
  std::map<std::string_view, std::deque<Ref<Customer>>> dictionary;
  int activeCount = 0;

  BIND_FIELDS(customerSetting)
};

}  // namespace pelmora

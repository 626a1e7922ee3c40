#pragma once

#include "game/simulation/customers/customer_manager.h"
#include "game/simulation/sellers/seller.h"

namespace pelmora {

/// A counter whose customers carry what they have bought straight to the exit.
class TakeawaySeller : public Seller {
 private:
  void SendCustomer() override {
    customerManager->SendToNextTask(FirstCustomer());
    RemoveCustomerFromQueue();
    Seller::SendCustomer();
  }
};

}  // namespace pelmora

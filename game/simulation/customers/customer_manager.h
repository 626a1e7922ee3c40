#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class Customer;
class CustomerCreator;
class Player;
class Seller;

/// Keeps a city's customers flowing: brings them to the counters, sends them out again, sizes their orders by the
/// player's level, and lets the player solve their problems.
class CustomerManager : public Component {
 public:
  /// Where one counter's customers come from and go to, and how much they order.
  struct SellerInfo {
    int minRequestCount = 1;
    int maxRequestCount = 1;
    int levelInWhichIsActive = 0;             ///< Orders grow from this player level on.
    Ref<Object> FirstCustomerSpanPosition;    ///< For the first filling of the queue.
    Ref<Object> DefaultCustomerSpanPosition;  ///< For all who come later.
    Ref<Object> CustomerExitPosition;
    Ref<Seller> seller;

    BIND_FIELDS(minRequestCount, maxRequestCount, levelInWhichIsActive, FirstCustomerSpanPosition,
                DefaultCustomerSpanPosition, CustomerExitPosition, seller)
  };

  /// The counter has been built: its queue fills.
  void AddToSellers(Seller& seller);

  /// Brings that many more, one a second.
  void AddCustomer(Seller& seller, int amount);

  /// Brings one now. Empty for a seller without a row.
  Ref<Customer> CreateCustomer(Seller& seller, bool vip, bool special, bool defaultPosition);

  /// The first call sends a customer to its queue, and the second to the exit.
  void SendToNextTask(Customer& customer);

  // The next customer of any counter is of that kind.
  void ReadyVipCustomer() { _createVipCustomer = true; }
  void ReadySpecialCustomer() { _createSpecialCustomer = true; }

  void AddToDifficultCustomers(Customer& customer);
  void RemoveFromDifficultCustomer(Customer& customer);

  void SetMinMaxRequestCount();

  std::vector<SellerInfo> sellerInfos;
  std::vector<Ref<Seller>> ActiveSellers;  ///< In the order in which they were built.

  Event<> OnVipCustomerLeaves;
  Event<Customer&> OnVipCustomerCreated;
  Event<> OnSpecialCustomerLeaves;
  Event<Customer&> OnSpecialCustomerCreated;

 private:
  static constexpr float StartCreateCustomersDelay = 1;  ///< Seconds before each customer.

  void OnWake() override;
  void OnFirstRun() override;
  void OnPhysicsStep() override;

  Routine CreateCustomers(Ref<Seller> seller, int amount, bool defaultPosition);
  void CreateNextCustomer(Seller& seller, bool defaultPosition);
  void CustomerInExitPosition(Customer& customer);
  const SellerInfo* FindInfo(const Seller& seller) const;

  Ref<CustomerCreator> customerCreator;
  Ref<Player> player;
  std::vector<Ref<Customer>> difficultCustomers;
  int sellerInQueueCount = 0;                        ///< Sellers that came while this was switched off.
  bool failDifficultCustomerProblemSolving = false;  ///< All solving has been broken off since the player set out.
  bool _createVipCustomer = false;
  bool _createSpecialCustomer = false;

  BIND_FIELDS(sellerInfos)
};

}  // namespace pelmora

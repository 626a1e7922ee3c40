#pragma once

#include "game/simulation/difficult_customers/difficult_customer_controller.h"

namespace pelmora {

struct InGameEventsData;

/// Knows the places that difficult customers can block, points at a problem, and pays for its solving.
class DifficultCustomerManager : public Component {
 public:
  /// A host, and the arrow that points to its customer.
  struct DifficultCustomerController {
    int id = 0;
    Ref<IDifficultCustomerController> difficultCustomerController;
  };

  /// A host registers when it wakes: `AddToControllers(*this)`.
  template <class Host>
  void AddToControllers(Host& host) {
    difficultCustomerControllers.push_back({0, Ref<Host>(host)});
  }

  /// The host's problem has started.
  void ShowArrow(IDifficultCustomerController& host);
  void SolvedDifficultCustomerProblem(IDifficultCustomerController& host);

  const std::vector<DifficultCustomerController>& DifficultCustomerControllers() const {
    return difficultCustomerControllers;
  }

  Event<Customer&> OnSolvedDifficultCustomer;

 private:
  DifficultCustomerController* FindRecord(const IDifficultCustomerController& host);

  Asset<InGameEventsData> inGameEventsData;
  std::vector<DifficultCustomerController> difficultCustomerControllers;

  BIND_FIELDS(inGameEventsData)
};

}  // namespace pelmora

#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class Customer;

enum class DifficultCustomerType {
  Call = 0,   ///< Phones in a queue.
  Sleep = 1,  ///< Dozes off on a machine.
};

/// A place that a difficult customer can block: a counter or a machine. It has at most one at a time.
class IDifficultCustomerController {
 public:
  virtual DifficultCustomerType GetDifficultCustomerType() const = 0;

  /// Tries to make one of its customers difficult.
  virtual bool CreateDifficultCustomer() = 0;
  virtual void OnSolvedDifficultCustomerProblem(Customer& customer) = 0;

  Event<IDifficultCustomerController&> OnDifficultCustomerReady;    ///< The customer has been chosen.
  Event<IDifficultCustomerController&> OnDifficultCustomerCreated;  ///< Its problem has started.
  bool ActiveDifficultCustomer = false;                             ///< From the choice to the solve.
  Ref<Customer> CurrentDifficultCustomer;

 protected:
  ~IDifficultCustomerController() = default;
};

}  // namespace pelmora

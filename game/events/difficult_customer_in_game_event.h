#pragma once

#include "game/events/in_game_event.h"

namespace pelmora {

class Customer;
class DifficultCustomerManager;
class IDifficultCustomerController;

/// Makes a customer difficult from time to time: a caller in a queue or a sleeper on a machine. The next round is
/// timed from the choice, whether or not a customer could be made difficult.
class DifficultCustomerInGameEvent : public InGameEvent {
 protected:
  void Init() override;
  void SetData() override;
  bool HandleWarning() override;

  /// Only times the next round: the arrow is the difficult-customer manager's, and the victim stays.
  void OccurrencePassed() override;

 private:
  void ListenTo(IDifficultCustomerController& host);
  void OnDifficultCustomerCreated(IDifficultCustomerController& host);
  void OnSolvedProblem(Customer& customer);

  Ref<DifficultCustomerManager> _difficultCustomerManager;

  BIND_BASE(InGameEvent)
};

}  // namespace pelmora

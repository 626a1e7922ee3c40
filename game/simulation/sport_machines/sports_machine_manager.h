#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class Customer;
class SportMachine;

/// Knows the city's machines, and chooses one for each customer who has been served.
class SportsMachineManager : public Component {
 public:
  bool SportsMachineIsUsable(const Customer& customer) const;
  /// Only for a customer for whom SportsMachineIsUsable holds. A half-filled machine goes before an empty one.
  void SendToSportsMachine(Customer& customer);
  const std::vector<Ref<SportMachine>>& GetSportMachinesList() const { return sportsMachines; }

  Event<> OnSportsMachineIsUsableEvent;  ///< A machine may have become free.

 private:
  void OnBound() override;
  void OnWake() override;
  void OnEndWork() { OnSportsMachineIsUsableEvent.Raise(); }

  std::vector<Ref<SportMachine>> sportsMachines;  ///< When left out: all at or below this object.

  BIND_FIELDS(sportsMachines)
};

}  // namespace pelmora

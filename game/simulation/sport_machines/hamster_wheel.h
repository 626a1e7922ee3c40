#pragma once

#include "game/simulation/sport_machines/sport_machine.h"

namespace pelmora {

/// A wheel that is run from the inside. A special customer shrinks to fit in.
class HamsterWheel : public SportMachine {
 private:
  void OnFirstRun() override;
  void PlayUsingAnimation() override;
  void StopUsingAnimation() override;
  void CustomerInPosition(Customer& customer) override;
  void RemoveCustomer() override;
  void ScaleSpecialCustomers(float scale);

  BIND_BASE(SportMachine)
};

}  // namespace pelmora

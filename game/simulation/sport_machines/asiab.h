#pragma once

#include "game/simulation/sport_machines/sport_machine.h"

namespace pelmora {

/// A mill that its customers push round together. Its seats turn with it.
class Asiab : public SportMachine {
 public:
  bool AcceptSpecialCustomer() const override { return true; }

 private:
  void OnFirstRun() override;
  void PlayUsingAnimation() override;
  void CustomerInPosition(Customer& customer) override;
  void SetSkin();
  void FaceTheBars();

  BIND_BASE(SportMachine)
};

}  // namespace pelmora

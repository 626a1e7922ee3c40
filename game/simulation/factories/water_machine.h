#pragma once

#include "game/simulation/factories/factory_time_controller.h"

namespace pelmora {

/// A factory that shows only the present skin's tap.
class WaterMachine : public FactoryTimeController {
 private:
  void SetSkin() override;

  BIND_BASE(FactoryTimeController)
};

}  // namespace pelmora

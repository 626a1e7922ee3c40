#pragma once

#include "game/simulation/energy/energy_generator_controller.h"

namespace engine {
class Spline;
}

namespace pelmora {

class MinersController;

/// Sends each charge down its wire to a group of miners.
class EnergyGeneratorWire : public EnergyGeneratorController {
 public:
  bool Generate() override;

 private:
  Routine Light();

  Ref<MinersController> minersController;
  Ref<engine::Spline> spline;
  RoutineHandle light;

  BIND_BASE(EnergyGeneratorController)
  BIND_FIELDS(minersController, spline)
};

}  // namespace pelmora

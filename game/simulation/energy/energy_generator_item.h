#pragma once

#include "game/simulation/energy/energy_generator_controller.h"

namespace engine {
class Spline;
}

namespace pelmora {

class ManualPosition;
class Storage;

/// Turns each charge into an item in a storage beside the machine, which rests while that storage is full.
class EnergyGeneratorItem : public EnergyGeneratorController {
 public:
  bool CanGenerateEnergy() const override;
  bool Generate() override;

 private:
  void OnWake() override;
  void OnStorageNotFull() { OnCanGenerateEnergy.Raise(); }
  Routine Light();

  Ref<engine::Spline> spline;                    ///< Only for show.
  Ref<ManualPosition> createPositionController;  ///< New items appear in its first slot.
  Ref<Storage> storage;

  BIND_BASE(EnergyGeneratorController)
  BIND_FIELDS(spline, createPositionController, storage)
};

}  // namespace pelmora

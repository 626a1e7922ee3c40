#pragma once

#include "game/simulation/sport_machines/sport_machine.h"

namespace engine {
class Model;
}

namespace pelmora {

/// A treadmill, which has no clip: the texture of its belt slides instead.
class Treadmill : public SportMachine {
 private:
  void OnBound() override;
  void OnWake() override;
  void OnFirstRun() override;
  void PlayUsingAnimation() override;
  void StopUsingAnimation() override;
  void SetSkin();
  Routine RunBelt(Ref<engine::Model> belt);

  PerSkin<Ref<engine::Model>> skinsMeshRenderers;  ///< The belts.
  float animationRate = 0;                         ///< Lengths of the texture that pass in a frame.

  RoutineHandle beltAnimation;

  BIND_BASE(SportMachine)
  BIND_FIELDS(skinsMeshRenderers, animationRate)
};

}  // namespace pelmora

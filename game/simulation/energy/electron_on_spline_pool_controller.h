#pragma once

#include <deque>

#include "framework/vocabulary.h"

namespace engine {
class ClipPlayer;
class Spline;
class SplineFollower;
}  // namespace engine

namespace pelmora {

/// The scene's pool of the glowing dots that run along wires.
class ElectronOnSplinePoolController : public Component {
 public:
  /// Sends electrons one after another; each calls `onArrive`. `moveSpeedFactor` only brings them closer together.
  void StartElectronAnimation(Ref<engine::Spline> spline, Callback<> onArrive = nullptr, float moveSpeedFactor = 1,
                              int electronCount = 1);

 private:
  struct Electron {
    Ref<engine::SplineFollower> splineAnimate;
    Ref<engine::ClipPlayer> animation;  ///< Its glow.
  };

  Electron TakeElectron();
  Routine Fly(Electron electron, Callback<> onArrive);

  Ref<Object> electronParent;
  Template electronTemplate;       ///< Its SplineFollower's duration is that of every flight.
  std::deque<Electron> electrons;  ///< The idle ones, oldest first.

  BIND_FIELDS(electronParent, electronTemplate)
};

}  // namespace pelmora

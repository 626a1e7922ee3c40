#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/world.h"

namespace pelmora {

/// Starts an exercise at a random point of its loop, so that a row of customers does not move as one.
/// The state names it under `behaviours`, and has `offsetBy: sport_normalized_time`.
class AnimationStartPointRandomizer : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator) override {
    animator.SetFloat("sport_normalized_time", engine::Random().Value());
  }
};

}  // namespace pelmora

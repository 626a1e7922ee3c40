#pragma once

#include "engine/motion/animator.h"

namespace pelmora {

/// Tells the animator of the player or a worker whether it walks, carries and sleeps.
class AnimationController : public engine::Component {
 public:
  /// Hands over to the animator of a new skin, which goes on as the old one left off.
  void SetAnimator(engine::Ref<engine::Animator> newAnimator);

  void Walking(float speed);
  void Carrying(bool isCarrying);
  void Sleep(bool isAsleep);

 private:
  engine::OptionalRef<engine::Animator> animator;  ///< The player has none until its skin is put on.
  float perSpeed = 0;                              ///< As last sent.
  bool perCarry = false;

  BIND_FIELDS(animator)
};

}  // namespace pelmora

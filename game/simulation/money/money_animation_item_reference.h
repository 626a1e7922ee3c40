#pragma once

#include "framework/vocabulary.h"

namespace engine {
class SpriteRenderer;
}

namespace pelmora {

/// One flying bill of the MoneyManager's pool. It is switched off between flights.
class MoneyAnimationItemReference : public Component {
 public:
  /// Arcs from `start` to wherever the target is by then, shrinking on the way.
  void Fly(Vec3 start, Quat facing, Object& target);

  bool isActive = false;  ///< In flight.

 private:
  void OnWake() override;
  Routine TazloJump(Ref<Object> target);

  Ref<engine::SpriteRenderer> spriteRenderer;

  BIND_FIELDS(spriteRenderer)
};

}  // namespace pelmora

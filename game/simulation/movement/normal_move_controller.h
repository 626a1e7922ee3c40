#pragma once

#include "engine/motion/tween.h"
#include "game/simulation/movement/move_controller.h"

namespace pelmora {

/// Walks a character in a straight line, through whatever is there.
class NormalMoveController : public MoveController {
 public:
  using MoveController::GoTo;

  /// `lookAt` is always a point, and `onEnd` is never called: listen to `onInPosition`.
  void GoTo(engine::Vec3 position, engine::Vec3 lookAt, engine::Callback<> onStart, engine::Callback<> onEnd,
            bool isDirection) override;
  void Stopped() override;

  /// Not supported: both throw.
  void LookAt(engine::Vec3 point) override;
  void LookAtDir(engine::Vec3 direction) override;

 private:
  static constexpr float RotateTime = 0.1f;

  void OnFrame() override;

  void TurnTo(engine::Vec3 point, engine::Callback<> onTurned);
  void EndFirstTurn() { endAnimationRotate = true; }
  void EndLastTurn();

  engine::Vec3 newPosition = engine::kZero;
  engine::Vec3 endLookAtPosition = engine::kZero;
  engine::Tween rotateAnimationTween;
  bool endAnimationRotate = false;  ///< The turn toward the destination is over.
  bool inPosition = false;
};

}  // namespace pelmora

/*
 * Walks the character straight to a point and turns it at both ends of the walk. GoTo starts a
 * short turn toward the destination, and OnFrame moves the character from the next frame on,
 * without waiting for that turn to end. Arrival starts a second turn toward the final look-at
 * point, and its completion raises onInPosition. One tween handle serves both turns, so TurnTo
 * kills the running one first.
 */
#include "game/simulation/movement/normal_move_controller.h"

#include "engine/scene/world.h"

namespace pelmora {

using namespace engine;

namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

void NormalMoveController::GoTo(Vec3 position, Vec3 lookAt, Callback<> onStart, Callback<>, bool) {
  isMoving = true;
  endAnimationRotate = false;
  inPosition = false;
  newPosition = position;
  endLookAtPosition = lookAt;
  TurnTo(newPosition, {this, &NormalMoveController::EndFirstTurn});
  onStart();
}

// Abandons the walk where the character stands. onInPosition is not raised, and the old
// destination becomes the look-at point.
void NormalMoveController::Stopped() {
  isMoving = false;
  rotateAnimationTween.Kill();
  endAnimationRotate = true;
  endLookAtPosition = std::exchange(newPosition, Self().Position());
}

void NormalMoveController::LookAt(Vec3) { throw InvalidOperation("NormalMoveController does not implement LookAt"); }

void NormalMoveController::LookAtDir(Vec3) {
  throw InvalidOperation("NormalMoveController does not implement LookAtDir");
}

void NormalMoveController::OnFrame() {
  if (!isMoving) return;
  if (glm::distance(Self().Position(), newPosition) >= kArrivalDistance) {
    Self().SetPosition(MoveTowards(Self().Position(), newPosition, moveSpeed * Time().Delta()));
    // Held back until the first turn is over, so that snapping to the heading does not cut the
    // tween short.
    if (endAnimationRotate) Self().LookAt(newPosition);
  } else if (!inPosition) {
    // isMoving drops before the last turn is done; a listener that needs the final facing must
    // wait for onInPosition.
    isMoving = false;
    inPosition = true;
    TurnTo(endLookAtPosition, {this, &NormalMoveController::EndLastTurn});
  }
}

void NormalMoveController::TurnTo(Vec3 point, Callback<> onTurned) {
  rotateAnimationTween.Kill();
  rotateAnimationTween = tween::LookAt(LookAtTransform(), point, RotateTime).OnComplete(std::move(onTurned));
}

void NormalMoveController::EndLastTurn() {
  endAnimationRotate = true;
  onInPosition.Raise();
}

}  // namespace pelmora

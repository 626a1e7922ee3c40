/*
 * Sends a NavAgent to a target on the ground plane and turns the character separately. GoTo stores
 * the callbacks and the final facing; OnFrame then waits for a path, calls the start callback
 * once, and calls Arrive when the path is gone. Both Stopped and Arrive reset the start flag, so
 * the next walk can report its own start.
 */
#include "game/simulation/movement/move_on_path_controller.h"

#include "engine/scene/world.h"

namespace pelmora {

using namespace engine;

namespace {

constexpr float kAcceleration = 100;
constexpr float kFacedDegrees = 1;

// The squared length is compared, so vectors shorter than 0.00001 count as nothing. LookAtDir
// relies on this, as a zero vector cannot be normalized.
bool IsNothing(Vec3 vector) { return glm::dot(vector, vector) < 1e-10f; }

}  // namespace

void MoveOnPathController::OnBound() { _navmeshAgent = Self().Get<NavAgent>(); }

void MoveOnPathController::OnFirstRun() {
  _navmeshAgent->acceleration = kAcceleration;
  _navmeshAgent->speed = moveSpeed;
}

void MoveOnPathController::GoTo(Vec3 position, Vec3 lookAt, Callback<> onStart, Callback<> onEnd, bool isDirection) {
  _navmeshAgent->SetEnabled(true);
  _navmeshAgent->isStopped = false;
  _navmeshAgent->speed = moveSpeed;
  onStartFallowPath = std::move(onStart);
  onEndFallowPath = std::move(onEnd);
  _lookAt = Flat(lookAt);
  _lookAtDir = isDirection;
  target = Flat(position);
  isMoving = true;
  _navmeshAgent->SetDestination(target);
}

void MoveOnPathController::Stopped() {
  _navmeshAgent->isStopped = true;
  isMoving = false;
  _onStartFollowPathHasBeenTriggered = false;
}

void MoveOnPathController::LookAt(Vec3 point) { LookAtDir(point - LookAtTransform().Position()); }

void MoveOnPathController::LookAtDir(Vec3 direction) {
  if (!IsNothing(Flat(direction))) targetLookDirection = glm::normalize(Flat(direction));
}

float MoveOnPathController::DistanceTo(Vec3 point) const { return glm::length(Flat(point - Self().Position())); }

void MoveOnPathController::OnFrame() {
  if (!isMoving) return;
  TurnIntoTheWay();
  const NavAgent& agent = *_navmeshAgent;
  if (_onStartFollowPathHasBeenTriggered) {
    // The agent also has no path while one is still being worked out, so a pending path must not
    // count as arrival.
    if (!agent.HasPath() && !agent.IsPathPending()) Arrive();
  } else if (agent.HasPath() || DistanceTo(target) <= agent.stoppingDistance) {
    // Being within the stopping distance also counts as a start, since such a short walk may never
    // show a path.
    _onStartFollowPathHasBeenTriggered = true;
    onStartFallowPath();
  }
}

void MoveOnPathController::TurnIntoTheWay() {
  const Vec3 velocity = _navmeshAgent->Velocity();
  // Only a change of velocity sets a new direction, so on a steady course a direction from LookAt
  // is kept.
  if (!IsNothing(velocity - _preFrameVelocity)) LookAtDir(velocity);
  _preFrameVelocity = velocity;
  if (!targetLookDirection) return;

  const Quat facing = LookRotation(*targetLookDirection);
  // At 720 degrees a second, a frame of 0.02 s turns by 14.4 degrees at most.
  const Quat turned = RotateTowards(LookAtTransform().Rotation(), facing, rotationSpeed * Time().Delta());
  LookAtTransform().SetRotation(turned);
  if (AngleBetween(turned, facing) < kFacedDegrees) targetLookDirection.reset();
}

void MoveOnPathController::Arrive() {
  _navmeshAgent->SetEnabled(false);
  // Cleared before the callbacks, or a GoTo made from one of them would lose its isMoving.
  isMoving = false;
  _onStartFollowPathHasBeenTriggered = false;
  onEndFallowPath();
  onInPosition.Raise();

  if (_lookAtDir) {
    LookAtDir(_lookAt);
  } else {
    LookAt(_lookAt);
  }
  // OnFrame does not turn a character that has stopped moving, so the final facing is set at once.
  if (targetLookDirection) LookAtTransform().SetRotation(LookRotation(*targetLookDirection));
}

}  // namespace pelmora

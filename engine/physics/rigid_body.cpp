/*
 * Keeps the simulated position apart from the one that the object shows. A step starts from
 * `current`, and between steps the object stands at a blend of `previous` and `current`. Any
 * position other than `shown` must have been set from elsewhere, and counts as a teleport.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>

#include "engine/physics/physics.h"

namespace engine {

void RigidBody::SetVelocity(Vec3 newVelocity) {
  // One infinite or NaN component spoils the dot product, and so does a speed whose square
  // overflows, such as 1e20.
  velocity = std::isfinite(glm::dot(newVelocity, newVelocity)) ? newVelocity : kZero;
}

void RigidBody::OnEnable() {
  Body::OnEnable();
  previous = current = shown = Self().Position();
  Service<Physics>().rigidBodies.push_back(this);
}

void RigidBody::OnDisable() {
  Body::OnDisable();
  std::erase(Service<Physics>().rigidBodies, this);
}

Solver::Disc RigidBody::BeginStep() {
  NoticeTeleport();
  // Placed() reads the object's transform, so the object must first leave its blended position.
  Show(current);
  const Solver::Disc disc{Placed(), OnGround(velocity)};
  discAtStart = disc.footprint.center;
  return disc;
}

void RigidBody::EndStep(const Solver::Disc& disc) {
  previous = current;
  // Only the disc's movement is added, so the collider's offset from its object drops out.
  current += AtHeight(disc.footprint.center - discAtStart, velocity.y * kStepSeconds);
  velocity = AtHeight(disc.velocity, velocity.y);
  Show(current);
}

void RigidBody::ShowBetweenSteps(float share) {
  NoticeTeleport();
  Show(Lerp(previous, current, Clamp01(share)));
}

// Axis by axis, so that setting the height alone does not hold a walking body back.
void RigidBody::NoticeTeleport() {
  const Vec3 position = Self().Position();
  for (int axis = 0; axis < 3; ++axis) {
    if (position[axis] != shown[axis]) previous[axis] = current[axis] = position[axis];
  }
  shown = position;
}

void RigidBody::Show(Vec3 position) {
  if (position == shown) return;
  Self().SetPosition(position);
  // Read back, so that rounding in the transform is not taken for a teleport.
  shown = Self().Position();
}

}  // namespace engine

#pragma once

#include "engine/physics/body.h"
#include "engine/physics/solver.h"

namespace engine {

/// A round body that is moved by its velocity and slides along obstacles. Between two steps its object is shown part of
/// the way, so that it moves evenly from frame to frame. Setting the object's position teleports it.
class RigidBody : public Body {
 public:
  /// Metres a second, less what ran into an obstacle at the last step. There is no gravity and no drag.
  Vec3 Velocity() const { return velocity; }

  /// One that is not finite counts as none.
  void SetVelocity(Vec3 newVelocity);

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  Solver::Disc BeginStep();
  void EndStep(const Solver::Disc& disc);
  void ShowBetweenSteps(float share);

  void NoticeTeleport();
  void Show(Vec3 position);

  Vec3 velocity = kZero;
  Vec3 previous = kZero;  ///< Before the last step.
  Vec3 current = kZero;   ///< After it.
  Vec3 shown = kZero;     ///< Where this last put its object.
  Vec2 discAtStart{0, 0};
};

}  // namespace engine

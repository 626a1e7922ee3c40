#pragma once

#include <optional>

#include "engine/navigation/nav_agent.h"
#include "game/simulation/movement/move_controller.h"

namespace pelmora {

/// Walks a character round obstacles with the NavAgent beside it, and turns it smoothly into its way.
/// Where there is no way it waits, and no callback comes.
class MoveOnPathController : public MoveController {
 public:
  using MoveController::GoTo;
  void GoTo(engine::Vec3 position, engine::Vec3 lookAt, engine::Callback<> onStart, engine::Callback<> onEnd,
            bool isDirection) override;
  void Stopped() override;

  /// The turn is made while the character moves.
  void LookAt(engine::Vec3 point) override;
  void LookAtDir(engine::Vec3 direction) override;

  /// On the ground plane.
  float DistanceTo(engine::Vec3 point) const;

  int requestId = -1;  ///< Its place in the grid search's queue, while it waits there.

 private:
  void OnBound() override;
  void OnFirstRun() override;
  void OnFrame() override;

  void TurnIntoTheWay();
  void Arrive();

  float rotationSpeed = 720;  ///< Degrees a second.

  engine::Ref<engine::NavAgent> _navmeshAgent;
  engine::Vec3 target = engine::kZero;
  engine::Vec3 _lookAt = engine::kZero;
  bool _lookAtDir = false;
  engine::Callback<> onStartFallowPath;
  engine::Callback<> onEndFallowPath;
  bool _onStartFollowPathHasBeenTriggered = false;
  std::optional<engine::Vec3> targetLookDirection;  ///< The facing that it has yet to reach.
  engine::Vec3 _preFrameVelocity = engine::kZero;

  BIND_BASE(MoveController)
  BIND_FIELDS(rotationSpeed)
};

}  // namespace pelmora

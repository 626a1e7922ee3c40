#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Animator;
}

namespace pelmora {
class MoveOnPathController;
class PlayerEnterController;
class UpgradePowerManager;
}  // namespace pelmora

namespace pelmora::thief_hacker {

class ThiefHackerGameEvent;

/// The thief in person: sits at its laptop while it steals, stands up, runs along a way out and waves goodbye. The
/// player catches it by touching it.
class ThiefHacker : public Component {
 public:
  static constexpr std::string_view kStart = "Start";
  static constexpr std::string_view kStartEscape = "Start escape";
  static constexpr std::string_view kRunning = "Running";
  static constexpr std::string_view kBayBay = "Bay Bay";

  void Initialize(ThiefHackerGameEvent& gameEvent);

  /// Sits down at the spot with the laptop open, and starts watching for the player's touch.
  void Refresh(const Object& spawnPosition);

  /// Stops watching for the player and stands still.
  void End();

  /// Closes the laptop and stands up; `onEndEscapeAnimation` once it stands.
  void StartEscape(Callback<> onEndEscapeAnimation);

  /// Runs through the points of the given objects, one after another.
  void Run(const std::vector<Ref<Object>>& transformsPaths);

  void PlayExitAnimation(Callback<> onActionEndBayBayAnimation);

  void Lose();
  void Escape();

  /// Called by the last event of the stand-up and goodbye clips.
  void OnEndStandUpAnimation();
  void OnEndBayBayAnimation();

  /// It is running, or standing up to run.
  bool IsRunning() const { return running; }

  Event<> OnEscape;
  Event<> OnLose;

 private:
  void OnChangeState(bool playerEnter);
  void GoNextPath();
  void Face(Vec3 direction);

  Ref<MoveOnPathController> moveOnPathController;
  Ref<PlayerEnterController> playerEnterController;  ///< The catch zone, which moves with the thief.
  Ref<engine::Animator> animator;
  Ref<Object> lapTap;  ///< The laptop, out while it steals.

  Ref<ThiefHackerGameEvent> thiefHackerGameEvent;
  Ref<UpgradePowerManager> upgradePowerManager;
  std::vector<Vec3> paths;      ///< Points still to run through, the one it is heading for first.
  Vec3 lookAtAngle{-1, 0, -1};  ///< Towards the camera: how it faces when it stands up and at the end of a run.
  Callback<> OnActionEndStandUpAnimation;
  Callback<> OnActionEndBayBayAnimation;
  bool running = false;

  BIND_FIELDS(moveOnPathController, playerEnterController, animator, lapTap, lookAtAngle)
  BIND_METHODS(OnEndStandUpAnimation, OnEndBayBayAnimation)
};

}  // namespace pelmora::thief_hacker

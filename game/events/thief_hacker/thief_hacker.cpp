/*
 * Drives the thief's body through a theft and reports its end by OnLose or OnEscape. Refresh seats
 * it and starts listening to the catch zone; StartEscape stands it up, Run leads it along a list
 * of points with GoNextPath as the callback of each arrival, and PlayExitAnimation plays the
 * goodbye. The two clips report back through the OnEnd methods, which call whoever asked for the
 * clip. Initialize has to come first, since Refresh reads what it stores.
 */
#include "game/events/thief_hacker/thief_hacker.h"

#include "engine/motion/animator.h"
#include "engine/navigation/nav_agent.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "game/events/thief_hacker/thief_hacker_game_event.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/movement/move_on_path_controller.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora::thief_hacker {

void ThiefHacker::Initialize(ThiefHackerGameEvent& gameEvent) {
  thiefHackerGameEvent = gameEvent;
  upgradePowerManager = Locate<UpgradePowerManager>();
  // The camera looks down along +x +z from its place on the rig, so its local position points back at it.
  if (const Ref<CameraManager> camera = TryLocate<CameraManager>()) {
    const CameraManager::CameraSettings pose = camera->GetCameraSetting(CameraSettingsType::Default);
    if (pose.transform) {
      const Vec3 local = pose.transform->LocalPosition();
      // With no horizontal part there is no direction to face, so the earlier lookAtAngle stays.
      if (local.x != 0 || local.z != 0) lookAtAngle = {local.x, 0, local.z};
    }
  }
}

void ThiefHacker::Refresh(const Object& spawnPosition) {
  lapTap->SetActive(true);
  playerEnterController->Refresh();
  // Worked out anew at each theft: with a player speed of 4 and a HackingSpeed of 1.5, say, the
  // thief runs at 6.
  moveOnPathController->moveSpeed =
      upgradePowerManager->GetUpgradePower(UpgradeType::PlayerSpeed) * thiefHackerGameEvent->Info().HackingSpeed;
  // Removed first, so that a second Refresh without an End between them still leaves a single
  // subscription.
  playerEnterController->OnChangeState.Remove(this, &ThiefHacker::OnChangeState);
  playerEnterController->OnChangeState.Add(this, &ThiefHacker::OnChangeState);
  moveOnPathController->Stopped();
  Self().SetActive(true);
  if (auto* agent = Self().TryGet<engine::NavAgent>(); !agent || !agent->Warp(spawnPosition.Position())) {
    Self().SetPosition(spawnPosition.Position());
  }
  Face(spawnPosition.Forward());
  running = false;
  paths.clear();
  animator->SetBool(kRunning, false);
  animator->SetTrigger(kStart);
}

void ThiefHacker::Face(Vec3 direction) {
  Object& body = moveOnPathController->LookAtTransform();
  body.LookAt(body.Position() + Vec3{direction.x, 0, direction.z});
}

void ThiefHacker::OnChangeState(bool playerEnter) {
  if (!playerEnter) return;
  OnLose.Raise();
  End();
}

void ThiefHacker::End() {
  playerEnterController->OnChangeState.Remove(this, &ThiefHacker::OnChangeState);
  moveOnPathController->Stopped();
  running = false;
}

void ThiefHacker::StartEscape(Callback<> onEndEscapeAnimation) {
  lapTap->SetActive(false);
  Face(lookAtAngle);
  OnActionEndStandUpAnimation = std::move(onEndEscapeAnimation);
  running = true;
  animator->SetTrigger(kStartEscape);
}

void ThiefHacker::Run(const std::vector<Ref<Object>>& transformsPaths) {
  paths.clear();
  paths.push_back(Self().Position());
  for (const Ref<Object>& point : transformsPaths) paths.push_back(point->Position());
  running = true;
  animator->SetBool(kRunning, true);
  GoNextPath();
}

// Drops the point just reached and heads for the next. Run puts the thief's own position first for
// this: with points A and B the list goes from self, A, B to A, B, then to B, where it ends up
// facing the camera, then to empty, which raises OnEscape.
void ThiefHacker::GoNextPath() {
  if (!paths.empty()) paths.erase(paths.begin());
  if (paths.empty()) {
    OnEscape.Raise();
    End();
    return;
  }
  const bool last = paths.size() == 1;
  const Vec3 facing = last ? lookAtAngle : moveOnPathController->LookAtTransform().Right();
  moveOnPathController->GoTo(paths.front(), facing, {}, {this, &ThiefHacker::GoNextPath}, true);
}

void ThiefHacker::PlayExitAnimation(Callback<> onActionEndBayBayAnimation) {
  OnActionEndBayBayAnimation = std::move(onActionEndBayBayAnimation);
  animator->SetBool(kRunning, false);
  animator->SetTrigger(kBayBay);
}

void ThiefHacker::OnEndStandUpAnimation() {
  // Emptied before the call, so that a repeated clip event finds nothing to run and the callback
  // may itself store a new one.
  Callback<> callback = std::move(OnActionEndStandUpAnimation);
  OnActionEndStandUpAnimation = {};
  if (callback) callback();
}

void ThiefHacker::OnEndBayBayAnimation() {
  Callback<> callback = std::move(OnActionEndBayBayAnimation);
  OnActionEndBayBayAnimation = {};
  if (callback) callback();
}

void ThiefHacker::Lose() {
  OnLose.Raise();
  End();
}

void ThiefHacker::Escape() {
  OnEscape.Raise();
  End();
}

}  // namespace pelmora::thief_hacker

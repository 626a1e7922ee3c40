/*
 * Steers the player from the joystick, once per physics step. Each step first rights the root
 * object, then gives way if a move controller or a forced task has control, and otherwise corrects
 * the height and chooses between Rest and Walk. IsMoving carries the walking state from step to
 * step and decides which power threshold applies. Speed and bag capacity are not computed in the
 * step; GetUpgradesPowers refreshes them when an upgrade or the skin changes.
 */
#include "game/simulation/player/player.h"

#include "engine/physics/rigid_body.h"
#include "engine/ui/joystick.h"
#include "framework/audio/audio_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "game/progression/player_skins/player_skin_manager.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/movement/animation_controller.h"
#include "game/simulation/movement/move_controller.h"
#include "game/simulation/storages/player_bag.h"

namespace pelmora {

namespace {

// Two thresholds, so that a trembling thumb does not start and stop the walk.
constexpr float kStartWalkingPower = 0.02f;
constexpr float kStopWalkingPower = 0.01f;

constexpr float kHighestFloor = 0.5f;
constexpr float kLowestFloor = -1;
constexpr float kOutdoorCameraHeading = 45;
constexpr float kTurnSeconds = 0.2f;

}  // namespace

void Player::OnWake() {
  playerBag->OnAddItem.Add(this, &Player::ShowCarrying);
  playerBag->OnGetItem.Add(this, &Player::ShowCarrying);
  ShowCarrying();

  playerSkinManager = Locate<PlayerSkinManager>();
  upgradePowerManager = Locate<UpgradePowerManager>();
  cameraManager = Locate<CameraManager>();
}

// The powers are the city's, which wakes last.
void Player::OnFirstRun() {
  upgradePowerManager->OnSetPower.Add(this, &Player::GetUpgradesPowers);
  upgradePowerManager->OnUpgradePower.Add(this, &Player::GetUpgradesPowers);
  playerSkinManager->OnChangePlayerSkin.Add(this, &Player::GetUpgradesPowers);
  GetUpgradesPowers();
}

// Each value is the upgrade's power plus the skin's. The capacity sum saturates instead of
// overflowing, and the bag checks its fullness again because the limit may have moved under its
// contents.
void Player::GetUpgradesPowers() {
  playerBag->capacity = SaturatingAdd(Saturate<int>(upgradePowerManager->GetUpgradePower(UpgradeType::PlayerCapacity)),
                                      Saturate<int>(playerSkinManager->GetSkinPower(UpgradeType::PlayerCapacity)));
  MaxMoveSpeed = upgradePowerManager->GetUpgradePower(UpgradeType::PlayerSpeed) +
                 playerSkinManager->GetSkinPower(UpgradeType::PlayerSpeed);
  playerBag->CheckIsFull();
}

// Stops the body here because OnPhysicsStep returns early while forceTask is set and would leave
// the last velocity running. IsMoving keeps its value, so the first step after release still
// compares with the lower threshold.
void Player::ForceTask(bool force) {
  forceTask = force;
  animationController->Walking(0);
  SetGroundVelocity(kZero);
  if (force) AudioManager::instance->PlayerWalking(false, 0);
}

void Player::SetDefaultPosition(Vec3 position) {
  playerPosition = position;
  GoTo(position);
}

void Player::GoTo(Vec3 position, Vec3, Callback<> onArrived) {
  Self().SetPosition(position);
  onArrived();
}

// The animation controller must be given the new model's Animator, since the one it had belonged
// to the model just destroyed.
void Player::SetSkin(const Template& skin) {
  if (skinModel) skinModel->Destroy();
  skinModel = skin.Create(*skinParent);
  animationController->SetAnimator(skinModel->FindBelow<engine::Animator>());
}

void Player::SetRotate(Vec3 point) { engine::tween::LookAt(*StickMan, engine::Flat(point), kTurnSeconds); }

// Only the heading changes; the tilt on the other two axes is read back and kept.
void Player::SetRotate(float angle) {
  const Vec3 euler = StickMan->LocalEuler();
  engine::tween::LocalRotate(*StickMan, engine::FromEuler({euler.x, angle, euler.z}), kTurnSeconds);
}

void Player::OnPhysicsStep() {
  // The root stays unturned, whatever a collision did to it; facing belongs to StickMan.
  Self().SetRotation(engine::kUnturned);
  if (moveController->isMoving || forceTask) return;

  CurrentPowerMoveSpeed = joystick->GetPower();
  KeepOnTheFloor();
  // A power of 0.015 keeps a walk going but does not start one.
  if (CurrentPowerMoveSpeed < (IsMoving ? kStopWalkingPower : kStartWalkingPower)) {
    Rest();
  } else {
    Walk();
  }
}

// Too high, at y = 0.6 for example, only the height is reset and the player stays where it is on
// the ground. Below -1 it goes back to playerPosition altogether.
void Player::KeepOnTheFloor() {
  const Vec3 position = Self().Position();
  if (position.y > kHighestFloor) {
    Self().SetPosition({position.x, playerPosition.y, position.z});
  } else if (position.y < kLowestFloor) {
    Self().SetPosition(playerPosition);
  }
}

// The velocity is cleared on every idle step, but the rest runs once per stop. Listeners to
// OnPlayerStopsMoving still see IsMoving as true.
void Player::Rest() {
  SetGroundVelocity(kZero);
  if (!IsMoving) return;
  OnPlayerStopsMoving.Raise();
  animationController->Walking(0);
  IsMoving = false;
  AudioManager::instance->PlayerWalking(false, 0);
}

void Player::Walk() {
  // Up on the stick is up on the screen.
  Vec3 direction{joystick->Horizontal(), 0, joystick->Vertical()};
  // Outdoors the stick is turned by 45 degrees to match the camera: straight up, (0, 0, 1),
  // becomes about (0.71, 0, 0.71).
  if (!cameraManager->InRoom()) direction = engine::FromEuler({0, kOutdoorCameraHeading, 0}) * direction;

  animationController->Walking(1);
  StickMan->LookAt(StickMan->Position() + direction);
  // The direction is not normalized, so half deflection gives half of MaxMoveSpeed.
  SetGroundVelocity(direction * MaxMoveSpeed);
  AudioManager::instance->PlayerWalking(true, CurrentPowerMoveSpeed);
  IsMoving = true;
}

// Keeps the vertical velocity, so that steering does not cancel a fall.
void Player::SetGroundVelocity(Vec3 velocity) {
  playerRigidbody->SetVelocity({velocity.x, playerRigidbody->Velocity().y, velocity.z});
}

void Player::ShowCarrying() { animationController->Carrying(!playerBag->IsEmpty()); }

}  // namespace pelmora

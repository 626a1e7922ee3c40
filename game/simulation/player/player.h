#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Joystick;
class RigidBody;
}  // namespace engine

namespace pelmora {

class AnimationController;
class CameraManager;
class MoveController;
class PlayerBag;
class PlayerSkinManager;
class UpgradePowerManager;

/// The character that the joystick steers, with the stack that it carries.
class Player : public Component {
 public:
  /// Freezes the character, or gives it back to the joystick.
  void ForceTask(bool force);

  /// Teleports there, now and whenever the character falls out of the world.
  void SetDefaultPosition(Vec3 position);

  /// Teleports, and leaves the facing as it is.
  void GoTo(Vec3 position, Vec3 lookAt = kZero, Callback<> onArrived = nullptr);

  /// Replaces the model with a new one, which must have an Animator.
  void SetSkin(const Template& skin);

  /// Turns the body toward a point of the ground, or to a heading in degrees.
  void SetRotate(Vec3 point);
  void SetRotate(float angle);

  /// Takes the bag's capacity and the speed from the power levels and the skin.
  void GetUpgradesPowers();

  Object& PlayerTransform() const { return Self(); }

  Ref<Object> StickMan;  ///< The visible body; it alone turns.
  Ref<PlayerBag> playerBag;
  Event<> OnPlayerStopsMoving;
  float MaxMoveSpeed = 0;           ///< Metres a second at full deflection.
  float CurrentPowerMoveSpeed = 0;  ///< The joystick's power at the last physics step, 0..1.
  bool IsMoving = false;
  bool forceTask = false;  ///< Frozen.

 private:
  void OnWake() override;
  void OnFirstRun() override;
  void OnPhysicsStep() override;

  void ShowCarrying();
  void KeepOnTheFloor();
  void Rest();
  void Walk();
  void SetGroundVelocity(Vec3 velocity);

  Ref<engine::RigidBody> playerRigidbody;
  Ref<engine::Joystick> joystick;
  Ref<AnimationController> animationController;
  Ref<MoveController> moveController;  ///< While it moves the character, the joystick does not.
  Ref<Object> skinParent;
  OptionalRef<Object> skinModel;

  Ref<UpgradePowerManager> upgradePowerManager;
  Ref<PlayerSkinManager> playerSkinManager;
  Ref<CameraManager> cameraManager;
  Vec3 playerPosition = kZero;  ///< Where it respawns.

  BIND_FIELDS(StickMan, playerRigidbody, joystick, animationController, moveController, skinParent, skinModel,
              playerBag)
};

}  // namespace pelmora

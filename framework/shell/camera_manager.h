#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"

namespace engine {
class Camera;
}

namespace pelmora {

class Player;

enum class CameraSettingsType { Default = 0, EventRoom = 1, CutScene = 2 };

/// The rig of the game camera. It follows the player, tours to a target and back, and holds the camera in one of its
/// preset poses.
class CameraManager : public Component {
 public:
  /// One pose of the camera on the rig.
  struct CameraSettings {
    Ref<Object> transform;  ///< Gives the camera's local position and its world rotation.
    CameraSettingsType cameraSettingsType = CameraSettingsType::Default;
    float size = 0;  ///< Half the visible height, in world units.

    BIND_FIELDS(transform, cameraSettingsType, size)
  };

  /// A type that has no preset only stops the change that is under way.
  void SetCameraSetting(CameraSettingsType cameraSettingsType, bool animation);

  /// The first preset of that type, or an empty one.
  CameraSettings GetCameraSetting(CameraSettingsType cameraSettingsType) const;
  void SetCutSceneTransform(const Object& cutSceneTransform);
  Quat GetRotateForLookAtCamera() const;

  void EnterRoom();
  void ExitRoom();
  bool InRoom() const { return inRoom; }

  /// Flies to the target and stays there until StartComBack. The four callbacks replace those of the last tour.
  void StartShowTarget(Ref<Object> target, float startDelay, Callback<> onStartShowing = {},
                       Callback<> onEndShowing = {}, Callback<> onStartComBack = {}, Callback<> onEndComBack = {});
  void ShowTarget(Ref<Object> target, float startDelay, Callback<> onStartShowing = {}, Callback<> onEndShowing = {},
                  Callback<> onStartComBack = {}, Callback<> onEndComBack = {});

  /// The same, but nothing at all once the city has no step left.
  void ShowNextBuilding(Ref<Object> target, float startDelay, Callback<> onStartShowing = {},
                        Callback<> onEndShowing = {}, Callback<> onStartComBack = {}, Callback<> onEndComBack = {});

  void StartComBack(float comBackDelay);

  /// StartComBack, for a caller that runs the routine itself.
  Routine DelayForBack(float comBackDelay);

  /// End the outbound and the return leg at once, as on arrival.
  void LockOnTarget();
  void ComBack();

  /// Any tour sets out, and is back at the player.
  Event<> OnStartTask, OnEndTask;

 private:
  enum class ShowTargetState { MoveToTarget = 0, ComBack = 1 };

  void OnFirstRun() override;
  void OnFrame() override;

  Routine DelayForShow(Ref<Object> target, float startDelay);
  void BeginLeg(ShowTargetState leg, Ref<Object> target);

  Ref<engine::Camera> cam;
  std::vector<CameraSettings> cameraSettings;
  float fallowTargetSpeed = 20;  ///< World units a second, while locked on the target.
  float moveToTargetSpeed = 2;   ///< The same at the start of a leg, which then gains 1 each frame.

  Ref<Player> player;
  bool inRoom = false;
  engine::Tween cameraRotateAnimationTween, cameraPositionAnimationTween, cameraSizeAnimationTween;

  bool lockOnTarget = true;  ///< If not, a leg is flying and waits to arrive.
  Ref<Object> targetTransform;
  ShowTargetState showTargetState = ShowTargetState::MoveToTarget;
  float extraSpeed = 0;
  Callback<> OnStartShowTarget, OnEntShowTarget, OnStartComBackToTarget, OnEndComBackToTarget;
  /// The last tour has set out and is not yet back. A return without one, such as the trade room's from its view, calls
  /// back no tour: the last one is over, and its callbacks were spent when it came back.
  bool tourOut = false;

  BIND_FIELDS(cam, cameraSettings, fallowTargetSpeed, moveToTargetSpeed)
};

}  // namespace pelmora

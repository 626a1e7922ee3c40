#pragma once

#include "engine/core/box.h"
#include "engine/motion/spring.h"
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

  /// Flies to the target and stays there until StartComBack. Each callback is called once: `onStartShowing` as the
  /// camera sets out, `onEndShowing` on arrival, `onStartComBack` as it turns back and `onEndComBack` once it is with
  /// the player again. A tour that sets out while another is under way takes over what that one has not called yet,
  /// so that whoever started it still hears of its arrival and its return.
  void StartShowTarget(Ref<Object> target, float startDelay, Callback<> onStartShowing = {},
                       Callback<> onEndShowing = {}, Callback<> onStartComBack = {}, Callback<> onEndComBack = {});
  void ShowTarget(Ref<Object> target, float startDelay, Callback<> onStartShowing = {}, Callback<> onEndShowing = {},
                  Callback<> onStartComBack = {}, Callback<> onEndComBack = {});

  /// The same, but nothing at all once the city has no step left.
  void ShowNextBuilding(Ref<Object> target, float startDelay, Callback<> onStartShowing = {},
                        Callback<> onEndShowing = {}, Callback<> onStartComBack = {}, Callback<> onEndComBack = {});

  /// Turns back to the player after the delay. A tour that has not arrived yet is told that it has, first.
  void StartComBack(float comBackDelay);

  /// StartComBack, for a caller that runs the routine itself.
  Routine DelayForBack(float comBackDelay);

  /// End the outbound and the return leg at once, as on arrival.
  void LockOnTarget();
  void ComBack();

  /// Any tour sets out, and is back at the player.
  Event<> OnStartTask, OnEndTask;

  /// While a lesson points at a place, the camera leans from the player toward it, so that the place, the way to it
  /// and the player lie clear of the heads-up display where the screen has room for them; an empty place ends it.
  /// Nothing is framed in a pose other than the one for play, nor while a panel of `notWhile` shows.
  void Frame(OptionalRef<Object> place);

 private:
  enum class ShowTargetState { MoveToTarget = 0, ComBack = 1 };

  /// A place of the player on the screen that a framing weighs: whether the place is seen from there, and how far it
  /// is from where the player would best stand.
  struct FramingTry {
    Vec2 at;
    bool placeSeen = false;
    float cost = 0;
  };

  void OnFirstRun() override;
  void OnFrame() override;

  /// Moves the view on after what it should show.
  void Glide();
  /// Slows the lean's last change, `leaned`, to what a player walking at `walk` may see beside the walk.
  void KeepToTheWalk(Vec3 leaned, Vec3 walk, float seconds);

  /// Puts the camera in its pose on the rig, moved across to where the view is.
  void ShowPose();

  /// How far the camera moves from its pose, with the rig at the player, so that the framed place is seen; zero when
  /// nothing is framed. `placeSeen`: the place is on the screen with the player, not beyond its edge.
  struct Framing {
    Vec3 offset = kZero;
    bool placeSeen = false;
  };
  Framing FramingOffset();

  Routine DelayForShow(Ref<Object> target, float startDelay, Callback<> onStartShowing, Callback<> onEndShowing,
                       Callback<> onStartComBack, Callback<> onEndComBack);
  void BeginLeg(ShowTargetState leg, Ref<Object> target);

  /// Calls each once, in order: those added meanwhile wait for the next time.
  static void CallOnce(std::vector<Callback<>>& callbacks);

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
  /// What the tours that have set out still owe: their arrival, their turn back and their return.
  std::vector<Callback<>> OnEntShowTarget, OnStartComBackToTarget, OnEndComBackToTarget;
  std::vector<RoutineHandle> comeBacks;  ///< The delays of StartComBack; a return ends those that still wait.

  /// Panels of a room with a view of its own, such as a shop's, in which nothing is framed while they show.
  std::vector<Ref<Object>> notWhile;
  /// The present pose: where on the rig the camera is, and its size for a screen of the design's shape, which a
  /// narrower one sees as wide.
  Vec3 posePosition = kZero;
  float poseSize = 0;
  CameraSettingsType pose = CameraSettingsType::Default;
  OptionalRef<Object> framedPlace;
  Framing wantedFraming;             ///< As last worked out.
  bool touringFramedPlace = false;   ///< A tour has set out for the lesson's place, and is not back yet.
  bool tourStaysWithPlayer = false;  ///< That tour's view stays on the player, who is seen with the place.
  bool legBegins = false;            ///< A tour has just set out, and where its view goes is to be settled.
  /// Where the player stands on the screen in the framing held, which the next framing keeps if it still will do.
  Vec2 heldAt{0};
  bool holding = false;
  int framesToReframe = 0;
  /// What the view should show in its middle, unleaned: the player, or a tour's target; and how far from it the view
  /// is, on its way to the lean that it should have, toward a lesson's place or none.
  Vec3 anchorAt = kZero;
  const Object* anchored = nullptr;
  engine::Spring view, lean;
  bool viewPlaced = false;  ///< Set at the first frame, where the view starts on what it should show.
  /// The places of the player on the screen that a framing weighs, kept for their room.
  std::vector<FramingTry> tries;

  BIND_FIELDS(cam, cameraSettings, fallowTargetSpeed, moveToTargetSpeed, notWhile)
};

}  // namespace pelmora

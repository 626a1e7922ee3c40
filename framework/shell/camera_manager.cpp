#include "framework/shell/camera_manager.h"

#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/heads_up_panel.h"
#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/player/player.h"

namespace pelmora {
namespace {

using engine::Box;

constexpr float kPresetSeconds = 1;
constexpr float kArrivalDistance = 0.05f;
constexpr float kSpeedGainPerFrame = 1;

/// The shape that the poses' sizes are for. A narrower screen sees as much across, and more above and below.
constexpr float kDesignAspect = 9.0f / 16;

// Framing a place. The camera closes this share of its distance to the framing offset in a second, as a rate, so that
// the view glides there and back.
constexpr float kFramingRate = 2.5f;
constexpr float kPlaceHalf = 1.0f;  ///< Half the side of the pad that marks a place, in world units, and some.
constexpr float kPointerHalf = 0.5f, kPointerHeight = 2.4f;  ///< The lesson's pointer that stands on it.
constexpr float kPlayerHalf = 0.5f, kPlayerHeight = 2.2f;
constexpr float kTrailHalf = 0.4f;         ///< Half the width of the guide line.
constexpr float kScreenMargin = 8;         ///< Pixels kept from the screen's edge.
constexpr int kSteps = 8;                  ///< Places tried for the player on the screen, across each way, less one.
constexpr Vec2 kPlayerRoom{0.36f, 0.25f};  ///< How far from the middle the player may be put, as shares of the screen.

/// The part of the screen that a column of that base and height standing on a point covers, from the point's pixel.
Box ColumnAround(const engine::Camera& camera, Vec3 foot, float half, float height) {
  const Vec2 origin(camera.WorldToScreen(foot));
  Box box{origin, origin};
  for (const float up : {0.0f, height}) {
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
      const Vec2 pixel(camera.WorldToScreen(foot + Vec3(corner.x * half, up, corner.y * half)));
      box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
  }
  return box.Moved(-origin);
}

bool Inside(const Box& box, const Box& room) {
  return box.min.x >= room.min.x && box.min.y >= room.min.y && box.max.x <= room.max.x && box.max.y <= room.max.y;
}

bool Meets(const Box& one, const Box& other) { return !one.Within(other).IsEmpty(); }

}  // namespace

void CameraManager::OnFirstRun() {
  player = Locate<Player>();
  targetTransform = player->PlayerTransform();
  SetCameraSetting(CameraSettingsType::Default, false);
}

void CameraManager::OnFrame() {
  ShowPose();

  if (!lockOnTarget) extraSpeed += kSpeedGainPerFrame;
  const float speed = lockOnTarget ? fallowTargetSpeed : moveToTargetSpeed + extraSpeed;

  // A target that is gone counts as reached, so that its tour still ends and frees the player.
  const Vec3 target = targetTransform ? targetTransform->Position() : Self().Position();
  const Vec3 position = engine::MoveTowards(Self().Position(), target, speed * Time().Delta());
  Self().SetPosition(position);

  if (lockOnTarget || glm::distance(position, target) >= kArrivalDistance) return;
  if (showTargetState == ShowTargetState::MoveToTarget) {
    LockOnTarget();
  } else {
    ComBack();
  }
}

void CameraManager::SetCameraSetting(CameraSettingsType cameraSettingsType, bool animation) {
  cameraRotateAnimationTween.Kill();
  cameraPositionAnimationTween.Kill();
  cameraSizeAnimationTween.Kill();

  const CameraSettings preset = GetCameraSetting(cameraSettingsType);
  if (!preset.transform) return;

  pose = cameraSettingsType;
  Object& eye = cam->Self();
  if (animation) {
    cameraPositionAnimationTween =
        engine::tween::Field(*this, posePosition, preset.transform->LocalPosition(), kPresetSeconds);
    cameraRotateAnimationTween = engine::tween::Rotate(eye, preset.transform->Rotation(), kPresetSeconds);
    cameraSizeAnimationTween = engine::tween::Field(*this, poseSize, preset.size, kPresetSeconds);
  } else {
    posePosition = preset.transform->LocalPosition();
    eye.SetRotation(preset.transform->Rotation());
    poseSize = preset.size;
    ShowPose();
  }
}

// The rig goes on following the player; only the camera on it moves across, so that tours and all that waits for
// the camera take as long as ever.
void CameraManager::ShowPose() {
  const bool followsPlayer = lockOnTarget && targetTransform && targetTransform.Get() == &player->PlayerTransform();
  const Vec3 wanted = followsPlayer ? FramingOffset() : kZero;
  framing = glm::mix(framing, wanted, 1 - std::exp(-kFramingRate * Time().Delta()));
  cam->size = poseSize * std::max(1.0f, kDesignAspect / engine::Service<engine::Screen>().Aspect());
  cam->Self().SetLocalPosition(posePosition + engine::Inverse(Self().Rotation()) * framing);
}

void CameraManager::Frame(OptionalRef<Object> place) { framedPlace = place; }

// The player is tried at places about the middle of the screen, and the nearest to it wins among the best of these:
// the place is seen whole and so is the way to it; the way is clear as far as it is seen; the place is off the
// screen. The player is seen whole, and neither the player nor the place lie under the heads-up display. Where no
// place of the player does, it stays in the middle.
Vec3 CameraManager::FramingOffset() {
  if (!framedPlace || pose == CameraSettingsType::CutScene) return kZero;
  const engine::Camera& camera = *cam;
  covered.clear();
  for (const Ref<Object>& panel : keepClearOf) {
    if (const auto* group = panel->TryGet<engine::CanvasGroup>(); group && group->alpha <= 0) continue;
    engine::AddWhatIsDrawn(*panel, covered);
  }
  const auto isCovered = [&](const Box& box) {
    for (const Box& panel : covered) {
      if (Meets(box, panel)) return true;
    }
    return false;
  };

  const Vec2 screen = engine::Service<engine::Screen>().Size(), middle = screen / 2.0f;
  const Box whole{{0, 0}, screen}, room{Vec2(kScreenMargin), screen - kScreenMargin};
  const Vec3 from = player->PlayerTransform().Position(), to = framedPlace->Position();
  const Vec2 toPlace = Vec2(camera.WorldToScreen(to)) - Vec2(camera.WorldToScreen(from));
  const Box padBox = ColumnAround(camera, to, kPlaceHalf, 0),
            pointerBox = ColumnAround(camera, to, kPointerHalf, kPointerHeight);
  const Box playerBox = ColumnAround(camera, from, kPlayerHalf, kPlayerHeight);
  const float trailHalf = kTrailHalf * screen.y / (2 * camera.HalfExtent().y);
  const auto trailIsClear = [&](Vec2 start) {
    const int samples = 1 + static_cast<int>(glm::length(toPlace) / trailHalf);
    for (int i = 0; i <= samples; ++i) {
      const Vec2 point = start + toPlace * (static_cast<float>(i) / static_cast<float>(samples));
      if (whole.Contains(point) && isCovered(Box::Around(point, Vec2(2 * trailHalf)))) return false;
    }
    return true;
  };

  float best = std::numeric_limits<float>::max();
  Vec2 chosen = middle;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      const Vec2 shares = Vec2(i, j) * (2.0f / kSteps) - 1.0f;
      const Vec2 at = middle + shares * kPlayerRoom * screen;
      const Box seenPlayer = playerBox.Moved(at), seenPad = padBox.Moved(at + toPlace);
      const Box seenPointer = pointerBox.Moved(at + toPlace);
      if (!Inside(seenPlayer, room) || isCovered(seenPlayer) || isCovered(seenPad) || isCovered(seenPointer)) continue;
      const bool clearWay = trailIsClear(at), away = !Meets(seenPad, whole) && !Meets(seenPointer, whole);
      int rank = 0;
      if (Inside(seenPad, room) && Inside(seenPointer, room) && clearWay) {
        rank = 0;
      } else if (clearWay) {
        rank = 1;
      } else if (away) {
        rank = 2;
      } else {
        continue;
      }
      const float cost = static_cast<float>(rank) * screen.x * 10 + glm::distance(at, middle);
      if (cost < best) {
        best = cost;
        chosen = at;
      }
    }
  }
  // The view moves by the stretch of ground between the player's chosen place and the middle of the screen.
  return camera.ScreenToGround(middle) - camera.ScreenToGround(chosen);
}

CameraManager::CameraSettings CameraManager::GetCameraSetting(CameraSettingsType cameraSettingsType) const {
  for (const CameraSettings& preset : cameraSettings) {
    if (preset.cameraSettingsType == cameraSettingsType) return preset;
  }
  return {};
}

void CameraManager::SetCutSceneTransform(const Object& cutSceneTransform) {
  const Ref<Object> pose = GetCameraSetting(CameraSettingsType::CutScene).transform;
  if (!pose) return;
  pose->SetLocalPosition(cutSceneTransform.LocalPosition());
  pose->SetLocalRotation(cutSceneTransform.LocalRotation());
}

Quat CameraManager::GetRotateForLookAtCamera() const { return cam->Self().Rotation(); }

void CameraManager::EnterRoom() {
  if (!std::exchange(inRoom, true)) SetCameraSetting(CameraSettingsType::EventRoom, true);
}

void CameraManager::ExitRoom() {
  if (std::exchange(inRoom, false)) SetCameraSetting(CameraSettingsType::Default, true);
}

void CameraManager::StartShowTarget(Ref<Object> target, float startDelay, Callback<> onStartShowing,
                                    Callback<> onEndShowing, Callback<> onStartComBack, Callback<> onEndComBack) {
  extraSpeed = 0;
  Start(DelayForShow(target, startDelay, std::move(onStartShowing), std::move(onEndShowing), std::move(onStartComBack),
                     std::move(onEndComBack)));
}

void CameraManager::ShowTarget(Ref<Object> target, float startDelay, Callback<> onStartShowing, Callback<> onEndShowing,
                               Callback<> onStartComBack, Callback<> onEndComBack) {
  StartShowTarget(target, startDelay, onStartShowing, onEndShowing, onStartComBack, onEndComBack);
}

void CameraManager::ShowNextBuilding(Ref<Object> target, float startDelay, Callback<> onStartShowing,
                                     Callback<> onEndShowing, Callback<> onStartComBack, Callback<> onEndComBack) {
  if (Locate<BuildingPlaceManager>()->EndBuildingPlace()) return;
  StartShowTarget(target, startDelay, onStartShowing, onEndShowing, onStartComBack, onEndComBack);
}

// A tour that sets out while another is under way takes the rig, and with it what the other has not called yet: an
// action that waits for its flight's end gets it even when something outside the action queue flies the camera
// meanwhile.
Routine CameraManager::DelayForShow(Ref<Object> target, float startDelay, Callback<> onStartShowing,
                                    Callback<> onEndShowing, Callback<> onStartComBack, Callback<> onEndComBack) {
  co_await Seconds(startDelay);
  BeginLeg(ShowTargetState::MoveToTarget, target);
  OnEntShowTarget.push_back(std::move(onEndShowing));
  OnStartComBackToTarget.push_back(std::move(onStartComBack));
  OnEndComBackToTarget.push_back(std::move(onEndComBack));
  onStartShowing();
  OnStartTask.Raise();
}

void CameraManager::StartComBack(float comBackDelay) {
  std::erase_if(comeBacks, [](const RoutineHandle& each) { return !each.IsRunning(); });
  comeBacks.push_back(Start(DelayForBack(comBackDelay)));
}

// A tour called back before it arrived still hears of its arrival, which its starter may be waiting for.
Routine CameraManager::DelayForBack(float comBackDelay) {
  co_await Seconds(comBackDelay);
  extraSpeed = 0;
  BeginLeg(ShowTargetState::ComBack, player->PlayerTransform());
  CallOnce(OnEntShowTarget);
  CallOnce(OnStartComBackToTarget);
}

void CameraManager::BeginLeg(ShowTargetState leg, Ref<Object> target) {
  lockOnTarget = false;
  showTargetState = leg;
  targetTransform = target;
}

void CameraManager::LockOnTarget() {
  extraSpeed = 0;
  lockOnTarget = true;
  CallOnce(OnEntShowTarget);
}

// Back with the player, the camera no longer owes a return: one still waiting would cut short the next tour.
void CameraManager::ComBack() {
  lockOnTarget = true;
  for (RoutineHandle& each : std::exchange(comeBacks, {})) each.Stop();
  CallOnce(OnEndComBackToTarget);
  OnEndTask.Raise();
}

void CameraManager::CallOnce(std::vector<Callback<>>& callbacks) {
  for (const Callback<>& each : std::exchange(callbacks, {})) each();
}

}  // namespace pelmora

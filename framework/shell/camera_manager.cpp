#include "framework/shell/camera_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvases.h"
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
constexpr float kPlaceHalf = 0.9f;  ///< Half the side of the pad that marks a place, in world units, and some.
constexpr float kPointerHalf = 0.35f, kPointerHeight = 2.4f;  ///< The lesson's pointer that stands on it.
constexpr float kPlayerHalf = 0.3f, kPlayerHeight = 2.2f;     ///< The figure, and a little room about it.
constexpr float kTrailHalf = 0.4f;                            ///< Half the width of the guide line.
constexpr int kSteps = 40;  ///< Places tried for the player on the screen, across each way, less one.
/// The best places of the player along whose way a framing looks, at most, before it settles for less.
constexpr int kWayLooks = 96;
/// How near a tour's target must be to the lesson's place to be taken as that place, in world units.
constexpr float kSamePlace = 0.5f;
/// Frames between two framings: the view glides toward the last, and a lesson's place stays where it is meanwhile.
constexpr int kReframeFrames = 6;
constexpr float kTrailStart = 3;  ///< The length of the way that a place far off keeps clear at least, in world units.
constexpr float kFarLean = 0.5f;  ///< How far the player is put from the middle toward the edge, for a place far off.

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
  if (!lockOnTarget) extraSpeed += kSpeedGainPerFrame;
  const float speed = lockOnTarget ? fallowTargetSpeed : moveToTargetSpeed + extraSpeed;

  // A target that is gone counts as reached, so that its tour still ends and frees the player.
  const Vec3 target = targetTransform ? targetTransform->Position() : Self().Position();
  const Vec3 position = engine::MoveTowards(Self().Position(), target, speed * Time().Delta());
  Self().SetPosition(position);

  if (!lockOnTarget && glm::distance(position, target) < kArrivalDistance) {
    if (showTargetState == ShowTargetState::MoveToTarget) {
      LockOnTarget();
    } else {
      ComBack();
    }
  }
  // Once the rig has moved, so that a view that stays where it is in the world can make up for the move.
  ShowPose();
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
  const Vec3 rig = Self().Position();
  const bool onPlayer = targetTransform && targetTransform.Get() == &player->PlayerTransform();
  // A tour to the lesson's own place shows the place with the player, as the lesson's view does once it is back, and
  // the way back then leaves that view where it is.
  if (lockOnTarget && targetTransform && framedPlace &&
      glm::distance(targetTransform->Position(), framedPlace->Position()) < kSamePlace) {
    touringFramedPlace = true;
  }
  const bool framed = (lockOnTarget && onPlayer) || touringFramedPlace;
  if (!framed) {
    framesToReframe = 0;
    wantedFraming = {};
  } else if (--framesToReframe <= 0) {
    framesToReframe = kReframeFrames;
    wantedFraming = FramingOffset();
  }
  Vec3 wanted = kZero;
  if (lockOnTarget && onPlayer) {
    wanted = wantedFraming.offset;
  } else if (touringFramedPlace && wantedFraming.placeSeen) {
    // The same view, seen from where the rig is now: it stands still in the world while the rig flies under it.
    framing -= rig - lastRig;
    wanted = wantedFraming.offset + Vec3(1, 0, 1) * (player->PlayerTransform().Position() - rig);
  }
  lastRig = rig;
  framing = glm::mix(framing, wanted, 1 - std::exp(-kFramingRate * Time().Delta()));
  cam->size = poseSize * std::max(1.0f, kDesignAspect / engine::Service<engine::Screen>().Aspect());
  cam->Self().SetLocalPosition(posePosition + engine::Inverse(Self().Rotation()) * framing);
}

void CameraManager::Frame(OptionalRef<Object> place) {
  framedPlace = place;
  framesToReframe = 0;
}

// The player is tried at places all over the screen, and the view leans so that it stands at the best of them. Best
// is, in this order: the place is seen whole and so is the way to it, the player nearest the middle; the place is seen
// whole; and, for a place too far off to be seen with the player, the way to it is clear as far as it is seen, then
// at least its start, the player toward the side away from the place, so that the view leans toward it. The player
// is always seen whole, and neither the player nor the place lies under the heads-up display, nor is the pad cut at
// the screen's edge. Where no place of the player does, it stays in the middle.
CameraManager::Framing CameraManager::FramingOffset() {
  if (!framedPlace || pose != CameraSettingsType::Default) return {};
  const auto shows = [](const Object& panel) {
    const auto* group = panel.TryGet<engine::CanvasGroup>();
    return panel.IsActiveInScene() && (!group || group->alpha > 0);
  };
  if (std::ranges::any_of(notWhile, [&](const Ref<Object>& panel) { return shows(*panel); })) return {};
  const engine::Camera& camera = *cam;
  engine::Canvases& canvases = engine::Service<engine::Canvases>();
  const auto isCovered = [&](const Box& box) { return !canvases.IsClear(box); };

  const Vec2 screen = engine::Service<engine::Screen>().Size(), middle = screen / 2.0f;
  const Box whole{{0, 0}, screen}, room = canvases.ClearRoom();
  const Vec3 from = player->PlayerTransform().Position(), to = framedPlace->Position();
  const Vec2 toPlace = Vec2(camera.WorldToScreen(to)) - Vec2(camera.WorldToScreen(from));
  const float distance = glm::length(toPlace);
  const Vec2 heading = distance > 0 ? toPlace / distance : Vec2(0);
  const Box padBox = ColumnAround(camera, to, kPlaceHalf, 0),
            pointerBox = ColumnAround(camera, to, kPointerHalf, kPointerHeight);
  const Box playerBox = ColumnAround(camera, from, kPlayerHalf, kPlayerHeight);
  const float pixelsPerUnit = screen.y / (2 * camera.HalfExtent().y);
  const float trailHalf = kTrailHalf * pixelsPerUnit, trailStart = kTrailStart * pixelsPerUnit;
  // Whether the way from there to the place is clear of the heads-up display as far as it is seen, or this far.
  const auto trailIsClear = [&](Vec2 start, float length) {
    const int samples = 1 + static_cast<int>(length / trailHalf);
    for (int i = 0; i <= samples; ++i) {
      const Vec2 point = start + heading * (length * static_cast<float>(i) / static_cast<float>(samples));
      if (whole.Contains(point) && isCovered(Box::Around(point, Vec2(2 * trailHalf)))) return false;
    }
    return true;
  };

  // Far off, the player stands this share of the way from the middle to the edge, on the side away from the place.
  float reach = std::numeric_limits<float>::max();
  for (const int axis : {0, 1}) {
    if (std::abs(heading[axis]) > 0) reach = std::min(reach, (middle[axis] - room.min[axis]) / std::abs(heading[axis]));
  }
  const Vec2 leanedFrom = middle - heading * (kFarLean * (distance > 0 ? reach : 0));

  // What cheap tests leave, the best first; the way is then looked along only until one will do.
  tries.clear();
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      const Vec2 at = room.At(Vec2(i, j) / static_cast<float>(kSteps));
      const Box seenPlayer = playerBox.Moved(at), seenPad = padBox.Moved(at + toPlace);
      const Box seenPointer = pointerBox.Moved(at + toPlace);
      if (!Inside(seenPlayer, room) || isCovered(seenPlayer)) continue;
      if (Inside(seenPad, room) && Inside(seenPointer, room)) {
        if (!isCovered(seenPad) && !isCovered(seenPointer)) tries.push_back({at, true, glm::distance(at, middle)});
      } else if (!Meets(seenPad, whole)) {  // A pad is seen whole or not at all, never cut with half its price.
        tries.push_back({at, false, glm::distance(at, leanedFrom)});
      }
    }
  }
  std::ranges::sort(tries, [](const FramingTry& one, const FramingTry& other) {
    return one.placeSeen != other.placeSeen ? one.placeSeen : one.cost < other.cost;
  });
  const auto first = [&](bool placeSeen, float length) -> const FramingTry* {
    int looks = 0;
    for (const FramingTry& each : tries) {
      if (each.placeSeen != placeSeen) continue;
      if (length <= 0 || trailIsClear(each.at, length)) return &each;
      if (++looks == kWayLooks) break;
    }
    return nullptr;
  };
  const FramingTry* chosen = first(true, distance);
  if (!chosen) chosen = first(true, 0);
  if (!chosen) chosen = first(false, distance);
  if (!chosen) chosen = first(false, std::min(distance, trailStart));
  if (!chosen) return {};
  // The view moves by the stretch of ground between the player's chosen place and the middle of the screen.
  return {camera.ScreenToGround(middle) - camera.ScreenToGround(chosen->at), chosen->placeSeen};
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
  if (leg == ShowTargetState::MoveToTarget) touringFramedPlace = false;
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
  touringFramedPlace = false;
  for (RoutineHandle& each : std::exchange(comeBacks, {})) each.Stop();
  CallOnce(OnEndComBackToTarget);
  OnEndTask.Raise();
}

void CameraManager::CallOnce(std::vector<Callback<>>& callbacks) {
  for (const Callback<>& each : std::exchange(callbacks, {})) each();
}

}  // namespace pelmora

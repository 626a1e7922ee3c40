#include "framework/shell/camera_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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

// How the view moves. It goes after the point that it should show as a critically damped spring, so that its velocity
// changes smoothly however that point moves: when the player walks, when a machine moves the player, as a tour sets
// out and comes back, and as the lean toward a lesson's place changes, which has a spring of its own, softer, so
// that a new lean is taken up slowly beside the walk. In radians a second.
constexpr float kViewRate = 8;
constexpr float kLeanRate = 5;
/// Shares of the player's pace at which the lean may change while the player walks: along the walk or across it, and
/// against it.
constexpr float kLeanBesideWalk = 0.3f, kLeanAgainstWalk = 0.3f;
/// A framing that holds the player at a place of the screen keeps it there until another place is better by this
/// share of the screen's shorter side, so that the lean does not flit between two nearly as good.
constexpr float kClearlyBetter = 0.12f;
constexpr float kPlaceHalf = 0.9f;  ///< Half the side of the pad that marks a place, in world units, and some.
constexpr float kPointerHalf = 0.45f, kPointerHeight = 2.55f;  ///< The lesson's pointer over the whole of its bob.
constexpr float kPlayerHalf = 0.3f, kPlayerHeight = 2.2f;      ///< The figure, and a little room about it.
constexpr float kTrailHalf = 0.4f;                             ///< Half the width of the guide line.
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
  Glide();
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

// The rig goes on following the player and flying the tours at their own pace, for all that waits on the camera; the
// view on it goes after what the rig is bound for, so that a tour's view never swings past its end nor turns within a
// frame.
void CameraManager::Glide() {
  const Vec3 rig = Self().Position();
  const float seconds = Time().Delta();
  const Object& figure = player->PlayerTransform();
  const bool onPlayer = targetTransform && targetTransform.Get() == &figure;
  // A tour that sets out for the lesson's own place shows the place with the player where the lesson's view does,
  // and the way back then leaves that view where it is. That is settled as the tour sets out: a view on its way to
  // the tour's target goes on there.
  const bool settling = std::exchange(legBegins, false) && !onPlayer && targetTransform && framedPlace &&
                        glm::distance(targetTransform->Position(), framedPlace->Position()) < kSamePlace;
  if (settling) touringFramedPlace = true;
  // The lean is worked out on a tour too, so that the way back comes to it straight.
  if (--framesToReframe <= 0 || settling) {
    framesToReframe = kReframeFrames;
    wantedFraming = FramingOffset();
  }
  if (settling) tourStaysWithPlayer = wantedFraming.placeSeen;

  // What the view should show: the player, leaned toward the lesson's place, or the tour's target.
  const bool withPlayer = onPlayer || (touringFramedPlace && tourStaysWithPlayer);
  const Vec3 anchor = withPlayer ? figure.Position() : targetTransform ? targetTransform->Position() : rig;
  if (!viewPlaced) {
    viewPlaced = true;
    lean.Rest(wantedFraming.offset);
    view.Rest(withPlayer ? lean.position : kZero);
    anchorAt = anchor;
    anchored = withPlayer ? &figure : targetTransform.Get();
  }
  if (seconds <= 0) return;
  // What walks, the view goes with; through what jumps, as a player that a machine moves or a tour that sets out or
  // turns back, it keeps its place in the world, and catches up from there.
  const Object* shown = withPlayer ? &figure : targetTransform.Get();
  const Vec3 step = anchor - anchorAt;
  anchorAt = anchor;
  const bool jumps = glm::length(step) > fallowTargetSpeed * seconds || shown != std::exchange(anchored, shown);
  if (jumps) view.position -= step;
  const Vec3 leanBefore = lean.position;
  lean.Step(wantedFraming.offset, kZero, kLeanRate, seconds);
  if (withPlayer) KeepToTheWalk(lean.position - leanBefore, jumps ? kZero : step / seconds, seconds);
  const Vec3 goal = withPlayer ? lean.position : kZero, goalVelocity = withPlayer ? lean.velocity : kZero;
  view.Step(goal - goalVelocity * seconds, goalVelocity, kViewRate, seconds);
}

// While the player walks, the lean is taken up beside the walk, slowly against it, along it and across it, so that the
// view never stops or runs back and its step stays near the walk's.
void CameraManager::KeepToTheWalk(Vec3 leaned, Vec3 walk, float seconds) {
  walk.y = 0;
  const float pace = glm::length(walk);
  if (pace <= 0) return;
  const Vec3 along = walk / pace, moved = leaned / seconds;
  const float ahead = glm::dot(moved, along);
  Vec3 across = moved - ahead * along;
  if (glm::length(across) > kLeanBesideWalk * pace) across *= kLeanBesideWalk * pace / glm::length(across);
  const Vec3 kept = along * std::clamp(ahead, -kLeanAgainstWalk * pace, kLeanBesideWalk * pace) + across;
  if (glm::distance(kept, moved) <= 1e-6f) return;
  lean.position += (kept - moved) * seconds;
  lean.velocity = kept;
}

// The camera stands in its pose on the rig, moved across to where the view is.
void CameraManager::ShowPose() {
  const Vec3 rig = Self().Position();
  const Vec3 across = viewPlaced ? anchorAt + view.position - rig : kZero;
  cam->size = poseSize * engine::Service<engine::Screen>().TallerThanDesign();
  cam->Self().SetLocalPosition(posePosition + engine::Inverse(Self().Rotation()) * across);
}

// The lesson's note may have changed with it: the framing is looked at again at once. A place framed already keeps
// the framing held, if that will still do.
void CameraManager::Frame(OptionalRef<Object> place) {
  framesToReframe = 0;
  if (place.Get() == framedPlace.Get()) return;
  framedPlace = place;
  holding = false;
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

  // Whether the player may stand there at all, and if so whether the place is seen with it and how good that is.
  const auto weigh = [&](Vec2 at) -> std::optional<FramingTry> {
    const Box seenPlayer = playerBox.Moved(at), seenPad = padBox.Moved(at + toPlace);
    const Box seenPointer = pointerBox.Moved(at + toPlace);
    if (!Inside(seenPlayer, room) || isCovered(seenPlayer)) return {};
    if (Inside(seenPad, room) && Inside(seenPointer, room)) {
      if (isCovered(seenPad) || isCovered(seenPointer)) return {};
      return FramingTry{at, true, glm::distance(at, middle)};
    }
    if (Meets(seenPad, whole)) return {};  // A pad is seen whole or not at all, never cut with half its price.
    return FramingTry{at, false, glm::distance(at, leanedFrom)};
  };
  // The framings in their order of worth, each but the last with the length of the way that it keeps clear.
  const std::pair<bool, float> kinds[] = {
      {true, distance}, {true, 0}, {false, distance}, {false, std::min(distance, trailStart)}};
  const auto kindOf = [&](const FramingTry& each) {
    for (int kind = 0; kind < static_cast<int>(std::size(kinds)); ++kind) {
      const auto [placeSeen, length] = kinds[kind];
      if (each.placeSeen == placeSeen && (length <= 0 || trailIsClear(each.at, length))) return kind;
    }
    return static_cast<int>(std::size(kinds));  // It will not do.
  };

  // What cheap tests leave, the best first; the way is then looked along only until one will do.
  tries.clear();
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      if (const auto each = weigh(room.At(Vec2(i, j) / static_cast<float>(kSteps)))) tries.push_back(*each);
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
  const int none = static_cast<int>(std::size(kinds));
  std::optional<FramingTry> chosen;
  int kind = 0;
  for (; kind < none && !chosen; ++kind) {
    if (const FramingTry* each = first(kinds[kind].first, kinds[kind].second)) chosen = *each;
  }
  if (chosen) --kind;
  // The place held stays while it is as good a kind of framing and no other is clearly better. One that will no
  // longer do, or is of a worse kind than another now is, gives way to the nearest of the best kind, so that the
  // view leans no further than it must.
  if (holding) {
    const std::optional<FramingTry> held = weigh(heldAt);
    const int heldKind = held ? kindOf(*held) : none;
    const float better = kClearlyBetter * std::min(screen.x, screen.y);
    if (heldKind < kind || (heldKind == kind && heldKind < none && chosen->cost > held->cost - better)) {
      chosen = held;
    } else if (chosen && heldKind > kind) {
      std::ranges::sort(tries, {}, [&](const FramingTry& each) { return glm::distance(each.at, heldAt); });
      if (const FramingTry* nearest = first(kinds[kind].first, kinds[kind].second)) chosen = *nearest;
    }
  }
  holding = chosen.has_value();
  if (!chosen) return {};
  heldAt = chosen->at;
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
  if (leg == ShowTargetState::MoveToTarget) {
    touringFramedPlace = false;
    legBegins = true;
  }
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

#include "framework/shell/camera_manager.h"

#include <utility>

#include "engine/render/camera.h"
#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/player/player.h"

namespace pelmora {
namespace {

constexpr float kPresetSeconds = 1;
constexpr float kArrivalDistance = 0.05f;
constexpr float kSpeedGainPerFrame = 1;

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

  Object& eye = cam->Self();
  if (animation) {
    cameraPositionAnimationTween = engine::tween::LocalMove(eye, preset.transform->LocalPosition(), kPresetSeconds);
    cameraRotateAnimationTween = engine::tween::Rotate(eye, preset.transform->Rotation(), kPresetSeconds);
    cameraSizeAnimationTween = engine::tween::Field(*cam, cam->size, preset.size, kPresetSeconds);
  } else {
    eye.SetLocalPosition(preset.transform->LocalPosition());
    eye.SetRotation(preset.transform->Rotation());
    cam->size = preset.size;
  }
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
  OnStartShowTarget = std::move(onStartShowing);
  OnEntShowTarget = std::move(onEndShowing);
  OnStartComBackToTarget = std::move(onStartComBack);
  OnEndComBackToTarget = std::move(onEndComBack);
  tourOut = false;
  extraSpeed = 0;
  Start(DelayForShow(target, startDelay));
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

Routine CameraManager::DelayForShow(Ref<Object> target, float startDelay) {
  co_await Seconds(startDelay);
  BeginLeg(ShowTargetState::MoveToTarget, target);
  tourOut = true;
  OnStartShowTarget();
  OnStartTask.Raise();
}

void CameraManager::StartComBack(float comBackDelay) { Start(DelayForBack(comBackDelay)); }

Routine CameraManager::DelayForBack(float comBackDelay) {
  co_await Seconds(comBackDelay);
  extraSpeed = 0;
  BeginLeg(ShowTargetState::ComBack, player->PlayerTransform());
  if (tourOut) OnStartComBackToTarget();
}

void CameraManager::BeginLeg(ShowTargetState leg, Ref<Object> target) {
  lockOnTarget = false;
  showTargetState = leg;
  targetTransform = target;
}

void CameraManager::LockOnTarget() {
  extraSpeed = 0;
  lockOnTarget = true;
  OnEntShowTarget();
}

void CameraManager::ComBack() {
  lockOnTarget = true;
  if (std::exchange(tourOut, false)) OnEndComBackToTarget();
  OnEndTask.Raise();
}

}  // namespace pelmora

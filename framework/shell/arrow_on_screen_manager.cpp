/*
 * Keeps a pool of arrows that grows when none is free, and turns each shown one toward its target.
 * Callers hold the id from ShowArrow and pass it back to recolour or hide the arrow; the physics
 * step sets scale and angle from the player's and target's positions. The camera's tour events
 * switch the arrows' shared parent.
 */
#include "framework/shell/arrow_on_screen_manager.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "game/simulation/player/player.h"

namespace pelmora {
namespace {

constexpr float kVanishDistance = 10;
constexpr float kFullSizeDistance = 15;
constexpr float kRecolorSeconds = 0.5f;

}  // namespace

void ArrowOnScreenManager::OnWake() {
  mainCamera = engine::Camera::Main();
  player = Locate<Player>();
}

void ArrowOnScreenManager::OnFirstRun() {
  const Ref<CameraManager> cameraManager = Locate<CameraManager>();
  // Only the parent is switched, so each arrow's own active flag survives the tour.
  cameraManager->OnStartTask.Add(this, &ArrowOnScreenManager::HideAllArrows);
  cameraManager->OnEndTask.Add(this, &ArrowOnScreenManager::BackToPlayerAllPreHidedArrows);
}

int ArrowOnScreenManager::ShowArrow(Ref<Object> target, Color color) {
  Arrow& arrow = FreeArrow();
  arrow.Self().SetActive(true);
  arrow.targetTransform = target;
  arrow.active = true;
  SetArrowColor(arrow.ID, color, false);
  return arrow.ID;
}

void ArrowOnScreenManager::HideArrow(int id) {
  Arrow* arrow = FindArrow(id);
  if (!arrow) return;
  arrow->active = false;
  arrow->Self().SetActive(false);
}

void ArrowOnScreenManager::SetArrowColor(int id, Color color, bool animation) {
  Arrow* arrow = FindArrow(id);
  if (!arrow) return;
  // A tint still running, perhaps from the arrow's previous use, would overwrite the new colour.
  arrow->tween.Kill();
  if (animation) {
    arrow->tween = arrow->ArrowImage->TintTo(color, kRecolorSeconds);
  } else {
    arrow->ArrowImage->color = color;
  }
}

Arrow& ArrowOnScreenManager::FreeArrow() {
  for (const auto& arrow : arrows) {
    if (!arrow->active) return *arrow;
  }
  Arrow& added = arrowTemplate.Create<Arrow>(*arrowParent);
  arrows.push_back(added);
  // Counted after the push, so ids start at 1 and the id less one is the index.
  added.ID = Count(arrows);
  return added;
}

Arrow* ArrowOnScreenManager::FindArrow(int id) const {
  return id >= 1 && id <= Count(arrows) ? At(arrows, id - 1).Get() : nullptr;
}

void ArrowOnScreenManager::OnPhysicsStep() {
  for (const auto& arrow : arrows) {
    if (arrow->active) Aim(*arrow);
  }
}

void ArrowOnScreenManager::Aim(Arrow& arrow) const {
  const Vec3 from = player->PlayerTransform().Position();
  // A lost target gives distance 0, which shrinks the arrow to nothing below.
  const Vec3 to = arrow.targetTransform ? arrow.targetTransform->Position() : from;
  const float distance = glm::distance(from, to);
  if (distance < kVanishDistance) {
    arrow.Self().SetLocalScale(kZero);
    return;
  }
  const Vec3 onScreen = mainCamera->WorldToScreen(to) - mainCamera->WorldToScreen(from);
  // At 12 units the scale is 0.8; at 10 it is about 0.67, and nearer it drops straight to zero.
  arrow.Self().SetLocalScale(kOne * Clamp01(distance / kFullSizeDistance));
  arrow.Self().SetLocalEuler({0, 0, engine::Degrees(std::atan2(onScreen.y, onScreen.x))});
}

}  // namespace pelmora

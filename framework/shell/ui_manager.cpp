#include "framework/shell/ui_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "framework/registry/service_locator.h"
#include "game/progression/cities/city_info.h"
#include "game/progression/cities/city_manager.h"

namespace pelmora {
namespace {

constexpr float kSwapSeconds = 1;

}  // namespace

// Kept from its anchor rather than as a place in the world, so that it stays right when the window changes shape
// and the layout moves the anchor.
void UIManager::UIReference::Initialize() { defaultPosition = engine::Rect::Of(*transform).AnchoredPosition(); }

void UIManager::UIReference::Show() { Animate(1, defaultPosition); }

// One world unit away from the middle of the canvas, measured as the screen is now.
void UIManager::UIReference::Hide() {
  const Vec3 inward = engine::Normalized(canvasTransform->Position() - transform->Position());
  const Vec3 here = transform->Position();
  const Object& parent = *transform->Parent();
  Vec2 outward(parent.ToLocal(here - Vec3(Vec2(inward), 0)) - parent.ToLocal(here));
  if (engine::Rect::Of(*transform).IsMirrored()) outward.x = -outward.x;
  Animate(0, defaultPosition + outward);
}

void UIManager::UIReference::Settle() {
  canvasTween.Complete();
  moveTween.Complete();
}

void UIManager::UIReference::Animate(float alpha, Vec2 position) {
  canvasTween.Kill();
  canvasTween = canvasGroup->FadeTo(alpha, kSwapSeconds);
  moveTween.Kill();
  moveTween = engine::Rect::Of(*transform).SlideTo(position, kSwapSeconds);
}

void UIManager::OnWake() {
  const auto city = Locate<CityManager>()->CurrentCityInfo();
  MoneySprite = city->MoneySprite;
  MoniesSprite = city->MoniesSprite;
}

void UIManager::OnFirstRun() {
  directionToMainCamera = -MainCamera->Self().Forward();
  for (UIReference& panel : extraUIForVantrelRoom) panel.Initialize();
  for (UIReference& panel : uIForVantrelRoom) panel.Initialize();
  // At once: the room's panels would otherwise fade out over the menu at every start of the scene, and stay there
  // half seen if game time stood still, as it does offline.
  ChangeStateVantrelRoom(false);
  for (UIReference& panel : extraUIForVantrelRoom) panel.Settle();
  for (UIReference& panel : uIForVantrelRoom) panel.Settle();
}

void UIManager::ChangeStateVantrelRoom(bool playerEnter) {
  for (UIReference& panel : playerEnter ? extraUIForVantrelRoom : uIForVantrelRoom) panel.Hide();
  for (UIReference& panel : playerEnter ? uIForVantrelRoom : extraUIForVantrelRoom) panel.Show();
}

}  // namespace pelmora

#include "framework/shell/ui_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "framework/registry/service_locator.h"
#include "game/progression/cities/city_info.h"
#include "game/progression/cities/city_manager.h"

namespace pelmora {
namespace {

constexpr float kSwapSeconds = 1;

}  // namespace

void UIManager::UIReference::Initialize() { defaultPosition = transform->Position(); }

void UIManager::UIReference::Show() { Animate(1, defaultPosition); }

void UIManager::UIReference::Hide() {
  const Vec3 inward = engine::Normalized(canvasTransform->Position() - transform->Position());
  Animate(0, defaultPosition - Vec2(inward));
}

void UIManager::UIReference::Settle() {
  canvasTween.Complete();
  moveTween.Complete();
}

void UIManager::UIReference::Animate(float alpha, Vec2 position) {
  canvasTween.Kill();
  canvasTween = canvasGroup->FadeTo(alpha, kSwapSeconds);
  moveTween.Kill();
  moveTween = engine::tween::Move(*transform, Vec3(position, 0), kSwapSeconds);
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

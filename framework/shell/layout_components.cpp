/*
 * Small components that fit interface objects to the camera and the screen. Two set themselves up
 * once at their first run, the joystick follows each screen change, and the fitter asks for a new
 * layout after a delay.
 */
#include "framework/shell/layout_components.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/ui_manager.h"

namespace pelmora {
namespace {

constexpr float kSettleSeconds = 0.1f;

}  // namespace

void DialogController::OnFirstRun() { Self().Get<engine::Canvas>().camera = Locate<UIManager>()->UICamera; }

void AdjustAngleToCamera::OnFirstRun() {
  Self().SetRotation(engine::LookRotation(Locate<UIManager>()->GetDirectionToMainCamera()));
}

void JoystickSizeController::OnWake() {
  Service<engine::Screen>().OnChanged.Add(this, &JoystickSizeController::Resize);
  Resize();
}

void JoystickSizeController::Resize() {
  // Sizes are in design pixels: 1080 by 1920 of them give an area 960 high, a ring of 360 and a
  // knob of 180.
  const Vec2 screen = Service<engine::Screen>().Size() / engine::Canvas::PixelsPerDesignPixel();
  parent->SetSizeDelta({0, screen.y / 2});
  background->SetSizeDelta(Vec2(screen.x / 3));
  handle->SetSizeDelta(Vec2(screen.x / 6));
}

void NewContentSizeFitter::OnEnable() {
  Rect::OnEnable();
  Refresh(kSettleSeconds);
}

void NewContentSizeFitter::Refresh(float delay) { After(delay, {this, &NewContentSizeFitter::MarkLayoutDirty}); }

}  // namespace pelmora

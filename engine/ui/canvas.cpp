#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvases.h"

namespace engine {

float Canvas::PixelsPerDesignPixel() {
  const Vec2 ratio = Service<Screen>().Size() / Vec2(Screen::kDesignWidth, Screen::kDesignHeight);
  return std::min(ratio.x, ratio.y);
}

Vec4 Canvas::SafeInsets() {
  const Screen& screen = Service<Screen>();
  const Vec2 low = screen.SafeLowest(), high = screen.Size() - screen.SafeHighest();
  return Vec4(low.x, high.y, high.x, low.y) / PixelsPerDesignPixel();
}

Mat4 Canvas::ToPixels() const {
  const Vec2 half = Service<Screen>().Size() / 2.0f;
  const Camera* eye = camera || !IsInWorld() ? camera.Get() : Camera::Seeing(Self().layer);
  if (!eye) return Compose({half, 0}, kUnturned, Vec3(IsInWorld() ? 0 : half.y / kHalfHeight)) * Self().WorldMatrix();
  const View view = eye->CurrentView();
  return Compose({half, 0}, kUnturned, {half, 1}) * view.worldToClip * ToWorld(view);
}

void Canvas::Measure() {
  actualSize = Service<Screen>().Size() / PixelsPerDesignPixel();
  const float above = Self().Parent()->Scale().y;
  Self().SetLocalScale(Vec3(2 * kHalfHeight / actualSize.y / (above > 0 ? above : 1)));
  Self().SetPosition(kZero);
  if (Self().layer == Layer::World) Self().layer = Layer::UI;
}

void Canvas::OnEnable() {
  Measure();
  Invalidate();
  Service<Canvases>().Add(*this);
}

void Canvas::OnDisable() { Service<Canvases>().Remove(*this); }

void Canvas::LayOut() {
  isDirty = false;
  treeVersion = Self().TreeVersion();
  Measure();
  ArrangeChildren();
}

Mat4 WorldCanvas::ToWorld(const View& view) const {
  return Compose(Self().Position(), facing ? view.rotation : Self().Rotation(),
                 Self().Scale() / std::max(pixelsPerUnit, 1.0f));
}

void UpdateLayout() { Service<Canvases>().UpdateAll(); }

}  // namespace engine

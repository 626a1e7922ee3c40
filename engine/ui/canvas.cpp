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
  const Quat rotation = facing ? view.rotation : Self().Rotation();
  const Vec3 scale = Self().Scale() / std::max(pixelsPerUnit, 1.0f);
  Vec3 position = Self().Position();
  if (keepOnScreen && facing) position += ShiftOntoScreen(view, position, rotation, scale);
  return Compose(position, rotation, scale);
}

// In pixels from the screen's lower left, as the panels' boxes are. The box is held whole on the screen, and clear of
// the panels, as though its place were on it, and moves on with its place beyond the edge, so that it never jumps
// there.
Vec3 WorldCanvas::ShiftOntoScreen(const View& view, Vec3 position, Quat rotation, Vec3 scale) const {
  if (view.pixels.x <= 0 || view.pixels.y <= 0) return kZero;
  // The canvas faces the camera, so its own x and y run along the screen's, and a camera's projection is flat.
  const Vec2 half = view.pixels / 2.0f;
  const Vec2 pixelsPerUnit = half * Vec2(Vec4(view.worldToClip * Vec4(rotation * kRight, 0)).x,
                                         Vec4(view.worldToClip * Vec4(rotation * kUp, 0)).y);
  if (pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0) return kZero;
  const Vec4 clip = view.worldToClip * Vec4(position, 1);
  const Vec2 place = (Vec2(clip) + 1.0f) * half, inside = glm::clamp(place, Vec2(0), view.pixels);
  const Box box = LocalBox();
  const Vec2 below = box.min * Vec2(scale) * pixelsPerUnit, above = box.max * Vec2(scale) * pixelsPerUnit;
  const float margin = kScreenMargin * PixelsPerDesignPixel();

  Vec2 lowest = margin - below, highest = view.pixels - margin - above;
  for (int axis = 0; axis < 2; ++axis) {  // Wider than the screen: the middle.
    if (lowest[axis] > highest[axis]) lowest[axis] = highest[axis] = (lowest[axis] + highest[axis]) / 2;
  }
  Vec2 held = glm::clamp(inside, lowest, highest);
  // Where it is drawn: a canvas that its place takes beyond the edge is not seen, and need not look for room.
  const Vec2 drawn = held + place - inside;
  const Box seen{drawn + below, drawn + above};
  if (seen.max.x > 0 && seen.max.y > 0 && seen.min.x < view.pixels.x && seen.min.y < view.pixels.y) {
    held +=
        Service<Canvases>().ClearOfPanels({held + below, held + above}, {Vec2(margin), view.pixels - margin}, margin);
  }
  return rotation * Vec3((held - inside) / pixelsPerUnit, 0);
}

void UpdateLayout() { Service<Canvases>().UpdateAll(); }

}  // namespace engine

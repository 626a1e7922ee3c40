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

namespace {

/// Where along one axis of the screen (-1..1) a box around `place`, reaching from place + below to place + above, is
/// seen whole: it stays put where it fits, is held at the edge while its place is on the screen, and beyond that moves
/// on with its place, so that it never jumps.
float SlideOnto(float place, float below, float above, float margin) {
  float lowest = -1 + margin - below, highest = 1 - margin - above;
  if (lowest > highest) lowest = highest = (lowest + highest) / 2;  // Wider than the screen: the middle.
  if (place > highest) return highest + std::max(0.0f, place - 1);
  if (place < lowest) return lowest + std::min(0.0f, place + 1);
  return place;
}

}  // namespace

Vec3 WorldCanvas::ShiftOntoScreen(const View& view, Vec3 position, Quat rotation, Vec3 scale) const {
  if (view.pixels.x <= 0 || view.pixels.y <= 0) return kZero;
  // The canvas faces the camera, so its own x and y run along the screen's, and a camera's projection is flat.
  const Vec2 clipPerUnit(Vec4(view.worldToClip * Vec4(rotation * kRight, 0)).x,
                         Vec4(view.worldToClip * Vec4(rotation * kUp, 0)).y);
  if (clipPerUnit.x <= 0 || clipPerUnit.y <= 0) return kZero;
  const Vec4 clip = view.worldToClip * Vec4(position, 1);
  const Box box = LocalBox();
  const Vec2 below = box.min * Vec2(scale) * clipPerUnit, above = box.max * Vec2(scale) * clipPerUnit;
  const Vec2 margin = 2 * kScreenMargin * PixelsPerDesignPixel() / view.pixels;
  const Vec2 shift(SlideOnto(clip.x, below.x, above.x, margin.x) - clip.x,
                   SlideOnto(clip.y, below.y, above.y, margin.y) - clip.y);
  return rotation * Vec3(shift / clipPerUnit, 0);
}

void UpdateLayout() { Service<Canvases>().UpdateAll(); }

}  // namespace engine

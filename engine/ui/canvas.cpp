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

void Canvas::Invalidate() {
  isDirty = true;
  if (shownBy && !IsInWorld()) shownBy->NoteScreenChanged();
}

void Canvas::OnEnable() {
  Measure();
  shownBy = &Service<Canvases>();
  Invalidate();
  shownBy->Add(*this);
}

void Canvas::OnDisable() {
  shownBy->Remove(*this);
  shownBy = nullptr;
}

void Canvas::LayOut() {
  isDirty = false;
  treeVersion = Self().TreeVersion();
  Measure();
  ArrangeChildren();
}

Mat4 WorldCanvas::ToWorld(const View& view) const {
  const Quat rotation = facing ? view.rotation : Self().Rotation();
  Vec3 scale = Self().Scale() / std::max(pixelsPerUnit, 1.0f);
  Vec3 position = Self().Position();
  if (keepOnScreen && facing) {
    const Held held = HoldOnScreen(view, position, rotation, scale);
    position += held.shift;
    scale *= held.share;
  }
  return Compose(position, rotation, scale);
}

// In pixels from the screen's lower left, as the panels' boxes are. The box is held whole on the screen, and clear of
// the panels. Once its place is beyond the edge it shrinks where it is held, to nothing as that place goes its own
// size further, rather than slide out: sliding, it would pass under the counters and the columns of buttons that stand
// along the edges, and be cut there.
WorldCanvas::Held WorldCanvas::HoldOnScreen(const View& view, Vec3 position, Quat rotation, Vec3 scale) const {
  if (view.pixels.x <= 0 || view.pixels.y <= 0) return {};
  // The canvas faces the camera, so its own x and y run along the screen's, and a camera's projection is flat.
  const Vec2 half = view.pixels / 2.0f;
  const Vec2 pixelsPerUnit = half * Vec2(Vec4(view.worldToClip * Vec4(rotation * kRight, 0)).x,
                                         Vec4(view.worldToClip * Vec4(rotation * kUp, 0)).y);
  if (pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0) return {};
  const Vec4 clip = view.worldToClip * Vec4(position, 1);
  const Vec2 place = (Vec2(clip) + 1.0f) * half, inside = glm::clamp(place, Vec2(0), view.pixels);
  const Box box = LocalBox();
  const Vec2 fullBelow = box.min * Vec2(scale) * pixelsPerUnit, fullAbove = box.max * Vec2(scale) * pixelsPerUnit;

  const Vec2 beyond = glm::abs(place - inside) / glm::max(fullAbove - fullBelow, Vec2(1));
  const float share = std::clamp(1 - std::max(beyond.x, beyond.y), 0.0f, 1.0f);
  if (share <= 0) return {kZero, 0};
  const Vec2 below = fullBelow * share, above = fullAbove * share;
  Canvases& canvases = Service<Canvases>();
  const Box room = canvases.ClearRoom();

  Vec2 lowest = room.min - below, highest = room.max - above;
  for (int axis = 0; axis < 2; ++axis) {  // Wider than the screen: the middle.
    if (lowest[axis] > highest[axis]) lowest[axis] = highest[axis] = (lowest[axis] + highest[axis]) / 2;
  }
  Vec2 held = glm::clamp(inside, lowest, highest);
  held += canvases.ClearOfPanels({held + below, held + above});
  return {rotation * Vec3((held - place) / pixelsPerUnit, 0), share};
}

void UpdateLayout() { Service<Canvases>().UpdateAll(); }

}  // namespace engine

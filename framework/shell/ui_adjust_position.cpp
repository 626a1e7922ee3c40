/*
 * Places an object through a camera: an anchor in fractions of the viewport becomes a world
 * position, one axis at a time, and a weight above 0 then sets the size too. The camera found is
 * kept in cam for later calls and for Resize.
 */
#include "framework/shell/ui_adjust_position.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace pelmora {

void UI_AdjustPosition::Place() {
  // A camera already set wins, even over useMainCam. If neither search finds one, cam stays empty
  // and the next call searches again.
  if (!cam && !useMainCam) cam = engine::Camera::Seeing(engine::Layer::UI);
  if (!cam) cam = engine::Camera::Seeing(engine::Layer::World);

  const Vec2 anchor = AnchorInViewport();
  Vec3 position = Self().Position();
  // Without a camera, an axis that follows the safe area stays put, while one that does not goes
  // to world 0.
  if (horizontalAnchor != HorizontalAnchor::Ignore && (cam || !horizontalAnchorWithSafeArea)) {
    position.x = cam ? cam->ViewportToWorld({anchor.x, 0, 0}).x : 0;
  }
  if (verticalAnchor != VerticalAnchor::Ignore && (cam || !verticalAnchorWithSafeArea)) {
    position.y = cam ? cam->ViewportToWorld({0, anchor.y, 0}).y : 0;
  }
  Self().SetPosition(position);

  if (horizontalWeight > 0 || verticalWeight > 0) Resize();
}

Vec2 UI_AdjustPosition::AnchorInViewport() const {
  const auto& screen = Service<engine::Screen>();
  const Vec2 safeLowest = screen.SafeLowest() / screen.Size();
  const Vec2 safeHighest = screen.SafeHighest() / screen.Size();

  // Both sides keep the left inset, so that what is anchored to them stays symmetrical.
  const float sideInset = horizontalAnchorWithSafeArea ? safeLowest.x : 0;
  // Center keeps 0.5. With a left inset of 60 on a screen 1200 wide, Left gives 0.05 and Right
  // 0.95.
  Vec2 anchor(0.5f);
  if (horizontalAnchor == HorizontalAnchor::Left) anchor.x = sideInset;
  if (horizontalAnchor == HorizontalAnchor::Right) anchor.x = 1 - sideInset;
  if (verticalAnchor == VerticalAnchor::Top) anchor.y = verticalAnchorWithSafeArea ? safeHighest.y : 1;
  if (verticalAnchor == VerticalAnchor::Bottom) anchor.y = verticalAnchorWithSafeArea ? safeLowest.y : 0;
  return anchor;
}

void UI_AdjustPosition::Resize() {
  // A whole view away from the middle, the world point is the view's own width and height.
  Vec3 reference = kZero;
  if (cam) {
    // Cancels the camera's own height: raised by a quarter of the view, it looks up 1.25 instead
    // of 1.5, which is still one view height above world zero.
    const float raised = cam->Self().Position().y / (2 * engine::Canvas::kHalfHeight);
    reference = cam->ViewportToWorld({1.5f, 1.5f - raised, 0});
  }
  const Object& parent = *Self().Parent();
  // Subtracting the parent's image of the origin removes its position and leaves a pure extent.
  const Vec3 inDesignPixels = parent.ToLocal(reference) - parent.ToLocal(kZero);

  engine::Rect& rect = engine::Rect::Of(Self());
  Vec2 size = rect.SizeDelta();
  if (horizontalWeight > 0) size.x = inDesignPixels.x * horizontalWeight;
  if (verticalWeight > 0) size.y = inDesignPixels.y * verticalWeight;
  rect.SetSizeDelta(size);
}

}  // namespace pelmora

/*
 * Turns the input's pointer events into enter, exit, down, drag, up and tap calls. HitTest finds
 * the target; `pressed` keeps it from press to release, while `hovered` follows the pointer.
 * Listeners may destroy or hide things from within a call, so references are tested again after
 * each one. A drag can pass from the pressed object to a control above it.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/world.h"
#include "engine/ui/canvases.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_collider.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// How far a finger may wander, in design pixels, and still be tapping.
constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 70;

// The listener has no life of its own to follow, so the control's is used.
Ref<PointerListener> ListenerOf(Control& control) { return {&control, control.Life()}; }

void HitCanvas(Canvas& canvas, Vec2 pixel, Hit& hit) {
  const std::optional<Vec2> onCanvas = Unproject(canvas.ToPixels(), pixel);
  if (!onCanvas) return;
  WalkWidgets(canvas, [&](Rect& rect, const Inherited& inherited) {
    if (!inherited.blocksTaps || !inherited.clip.Contains(*onCanvas)) return false;
    const std::optional<Vec2> point = Unproject(inherited.toCanvas, *onCanvas);
    for (Widget* widget : rect.Widgets()) {
      if (!point || !widget->IsLive() || !widget->Catches(*point)) continue;
      Control* control = rect.Self().TryGet<Control>();
      const bool isUsable = control && control->IsLive() && control->interactable && inherited.interactable;
      // Each later catch overwrites the hit, so the last widget walked wins. One without a usable
      // control still takes the hit, with an empty listener, and so blocks what lies beneath.
      hit = {rect.Self(), isUsable ? ListenerOf(*control) : nullptr};
    }
    return true;
  });
}

}  // namespace

PointerRouter::PointerRouter(World& world) : input(world.Service<Input>()) {
  input.OnPointerPressed.Add(this, &PointerRouter::Press);
  input.OnPointerMoved.Add(this, &PointerRouter::Move);
  input.OnPointerReleased.Add(this, &PointerRouter::Release);
  input.OnPointerLost.Add(this, &PointerRouter::Lose);
  input.OnWheel.Add(this, &PointerRouter::Scroll);
}

Hit PointerRouter::HitTest(Vec2 pixel) const {
  Hit hit;
  std::optional<Vec2> nearest;
  for (PointerCollider* collider : colliders) {
    const std::optional<Vec2> rank = collider->RankAt(pixel);
    // Depth is compared before distance; on a tie the collider that was enabled first stays.
    if (!rank || (nearest && std::pair(rank->x, rank->y) >= std::pair(nearest->x, nearest->y))) continue;
    nearest = rank;
    hit = {collider->Self(), {collider, collider->Life()}};
  }
  // Canvases come after the colliders, so any widget that catches the point replaces a collider's
  // hit.
  for (Canvas* canvas : Service<Canvases>().InOrder()) HitCanvas(*canvas, pixel, hit);
  return hit;
}

void PointerRouter::Press() {
  pressedAt = input.Pointer();
  isDragging = false;
  pressed = HitTest(pressedAt);
  Hover(pressed);
  OnPress.Raise(pressed);
  if (pressed.listener) pressed.listener->OnPointerDown(pressedAt);
}

void PointerRouter::Move() {
  const Vec2 pixel = input.Pointer();
  // A control that has the touch to itself needs no search of the screen at every move.
  if (!isDragging || !pressed.listener || !pressed.listener->TakesDrag(pixel - pressedAt)) Hover(HitTest(pixel));
  if (!pressed.object || !pressed.object->IsActiveInScene()) return;
  // The threshold grows with the screen: at 2 pixels to a design pixel, the finger must move more
  // than 20.
  if (!isDragging && glm::distance(pixel, pressedAt) > kDragThreshold * Canvas::PixelsPerDesignPixel()) {
    isDragging = true;
    OfferDrag(pixel - pressedAt);
  }
  // OfferDrag may have changed `pressed`, so a control that has just taken over hears of this same
  // move.
  if (pressed.listener) pressed.listener->OnPointerDrag(pixel);
}

void PointerRouter::OfferDrag(Vec2 way) {
  for (Object* object = pressed.object.Get(); object; object = object->Parent()) {
    Control* control = object->TryGet<Control>();
    if (!control || !control->IsLive() || !control->interactable || !control->TakesDrag(way)) continue;
    // The nearest taker wins; if it is the pressed object itself, nothing changes hands.
    if (object == pressed.object.Get()) return;
    // The old listener gets its OnPointerUp but no tap. Lose also ends the drag, hence the flag is
    // set again, and the new control is pressed at the first point so that it counts the whole
    // way.
    Lose();
    isDragging = true;
    pressed = {object, ListenerOf(*control)};
    return control->OnPointerDown(pressedAt);
  }
}

void PointerRouter::Release() {
  const Ref<PointerListener> listener = pressed.listener;
  // Tested before Lose, whose OnPointerUp may move or hide what is under the pointer. After a
  // handover the listener is the new control, so a button inside it gets no tap.
  const bool isTap = listener && HitTest(input.Pointer()).listener == listener;
  Lose();
  if (isTap && listener) listener->OnTap();
}

void PointerRouter::Lose() {
  isDragging = false;
  // `pressed` is emptied before the call, so that a listener which leads back here finds nothing
  // to release twice.
  if (const Hit hit = std::exchange(pressed, {}); hit.listener) hit.listener->OnPointerUp();
}

void PointerRouter::Scroll(float notches) {
  const Hit hit = HitTest(input.Pointer());
  // Searched from the object, not the listener, so the wheel also works over plain pictures and
  // disabled controls.
  if (ScrollView* view = hit.object ? hit.object->FindAbove<ScrollView>() : nullptr) view->Fling(-notches * kWheelStep);
}

void PointerRouter::Hover(const Hit& hit) {
  const Ref<PointerListener> left = std::exchange(hovered, hit.listener);
  if (left == hovered) return;
  if (left) left->OnPointerExit();
  // Tested after the exit call, which may have ended the new listener.
  if (hovered) hovered->OnPointerEnter();
}

}  // namespace engine

/*
 * Scrolls a content rectangle by writing its anchored position, and turns presses, drags and
 * flings into movement. They share one Glide routine, which each frame measures the speed of a
 * held finger or, once it is let go, spends that speed or pulls toward a snap stop. MoveTo places
 * the content and tells the listeners; Place alone tells nobody. Offsets count from the start of
 * the content, while Position turns a vertical one over so that 1 is the top.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

// Shares that are lost or made up in one frame.
constexpr float kFriction = 0.05f, kFrictionPastEnd = 0.4f, kSpring = 0.2f, kSpeedSmoothing = 0.4f;

constexpr float kGivePastEnd = 0.35f;  ///< How much of a drag past the end the content follows.
constexpr float kRestingSpeed = 8, kRestingOvershoot = 0.3f;
constexpr float kBarThickness = 5, kLeastBarShare = 0.1f;
constexpr float kSnapPull = 0.25f;  ///< The share of the way to its stop that a snapping glide goes in one frame.

}  // namespace

float ScrollView::Offset() const { return horizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y; }

float ScrollView::Range() const { return std::max((content->Size() - Area().Size())[Axis()], 0.0f); }

void ScrollView::SetOffset(float offset) {
  UpdateLayout();
  speed = 0;
  stop.reset();
  MoveTo(offset > 0 ? std::min(offset, Range()) : 0);
}

float ScrollView::Position() const {
  const float share = Range() > 0 ? Clamp01(Offset() / Range()) : 0;
  return horizontal ? share : 1 - share;
}

// With a range of 400, 0.25 is an offset of 100 across but of 300 down a list.
void ScrollView::SetPosition(float position) {
  UpdateLayout();
  SetOffset((horizontal ? position : 1 - position) * Range());
}

void ScrollView::Reveal(const Rect& item) {
  UpdateLayout();
  const Box pixels = item.PixelBox(), window = Area().LocalBox();
  const Vec2 low = Area().PixelToLocal(pixels.min), high = Area().PixelToLocal(pixels.max);
  // An item that sticks out 30 below the window makes the first term +30 and the second 0, so a
  // vertical list moves up by 30.
  const float move = Along(glm::max(window.min - low, 0.0f) + glm::min(window.max - high, 0.0f));
  if (move != 0) SetOffset(Offset() + move);
}

void ScrollView::Fling(float distance) {
  if (Range() <= 0) return;
  // Without snap, Glide sums its moves to speed * kFrameSeconds * 0.95 / 0.05, so from rest a
  // distance of 100 carries about 95.
  speed += distance * kFriction / kFrameSeconds;
  StartGliding();
}

bool ScrollView::TakesDrag(Vec2 way) const { return Range() > 0 && std::abs(way[Axis()]) >= std::abs(way[1 - Axis()]); }

void ScrollView::Govern(Inherited& inherited) const {
  inherited.clip = inherited.clip.Within(Area().LocalBox().Transformed(inherited.toCanvas));
}

void ScrollView::PaintOver(Painter& painter) {
  if (horizontal || Range() <= 0) return;
  const Box window = Area().LocalBox();
  // A window of 400 over a content of 1600 gives a bar of 100; over 8000 the least share makes it
  // 40, not 20.
  const float length = window.Size().y * std::max(window.Size().y / content->Size().y, kLeastBarShare);
  const float left = content->IsMirrored() ? window.min.x : window.max.x - kBarThickness;
  const Vec2 corner(left, window.min.y + (window.Size().y - length) * Position());
  painter.Draw({.box = {corner, corner + Vec2(kBarThickness, length)}, .color = barColor, .radius = kBarThickness});
}

// A list that has become shorter must not be left scrolled past its end.
void ScrollView::OnArranged() {
  // Content that is held or gliding is left alone, since Glide brings it back itself.
  if (!IsMoving() && Overshoot(Offset()) != 0) Place(Offset() - Overshoot(Offset()));
}

void ScrollView::OnDisable() {
  StopAllRoutines();
  // isGliding must fall together with its routine, or StartGliding would never start another.
  isHeld = isGliding = false;
  speed = 0;
  stop.reset();
}

void ScrollView::OnPointerDown(Vec2 pixel) {
  isHeld = true;
  speed = 0;
  // Undoes the give that OnPointerDrag applies, so content caught past its end does not jump: 35
  // shown past the end stands for 100 dragged.
  grabbed = Offset() + Overshoot(Offset()) * (1 / kGivePastEnd - 1) - Along(Area().PixelToLocal(pixel));
  StartGliding();
}

void ScrollView::OnPointerDrag(Vec2 pixel) {
  if (!isHeld || Range() <= 0) return;
  const float wanted = grabbed + Along(Area().PixelToLocal(pixel));
  MoveTo(wanted - Overshoot(wanted) * (1 - kGivePastEnd));
}

float ScrollView::Along(Vec2 move) const {
  if (!horizontal) return move.y;
  return content->IsMirrored() ? move.x : -move.x;
}

float ScrollView::Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, Range()); }

void ScrollView::Place(float offset) {
  Vec2 position = content->AnchoredPosition();
  position[Axis()] = horizontal ? -offset : offset;
  content->SetAnchoredPosition(position);
}

void ScrollView::MoveTo(float offset) {
  if (offset == Offset()) return;
  Place(offset);
  scrolled.Invoke(Position());
  OnScrolled.Raise(Position());
}

void ScrollView::StartGliding() {
  if (IsLive() && !std::exchange(isGliding, true)) Start(Glide());
}

// In frames, not game time: a list must scroll while the game stands still.
Routine ScrollView::Glide() {
  do {
    const float before = Offset();
    co_await NextFrame();
    if (isHeld) {
      stop.reset();
      // Drags move the content during the wait above, so the difference is one frame's drag. A
      // finger that holds still lets the speed fade before it lifts.
      speed = Lerp(speed, (Offset() - before) / kFrameSeconds, kSpeedSmoothing);
    } else if (snap) {
      // The item is the one nearest to where the glide would have ended: a flick moves on, a drag that stops does not.
      if (!stop) stop = SnapStop(Offset() + speed * kFrameSeconds * (1 - kFriction) / kFriction);
      speed = 0;
      MoveTo(Lerp(Offset(), *stop, kSnapPull));
    } else {
      const float overshoot = Overshoot(Offset());
      speed *= 1 - (overshoot == 0 ? kFriction : kFrictionPastEnd);
      MoveTo(Offset() + speed * kFrameSeconds - overshoot * kSpring);
    }
  } while (isHeld || (stop ? std::abs(*stop - Offset()) > kRestingOvershoot
                           : std::abs(speed) > kRestingSpeed || std::abs(Overshoot(Offset())) > kRestingOvershoot));
  // The state is cleared before the last move is told, so a listener that calls Fling can start a
  // new glide.
  speed = 0;
  isGliding = false;
  MoveTo(stop ? *std::exchange(stop, std::nullopt) : Offset() - Overshoot(Offset()));
}

float ScrollView::SnapStop(float offset) const {
  const Vec2 middle = Area().LocalBox().Center();
  float best = offset, distance = std::numeric_limits<float>::infinity();
  for (const Object* child : content->Self().Children()) {
    const Rect* item = child->IsActive() ? child->TryGet<Rect>() : nullptr;
    if (!item) continue;
    const float at = Offset() + Along(middle - Area().PixelToLocal(item->PixelBox().Center()));
    if (std::abs(at - offset) < distance) {
      distance = std::abs(at - offset);
      best = at;
    }
  }
  // An item near either end may be unable to reach the middle. With no active item, `offset`
  // itself is limited.
  return std::clamp(best, 0.0f, Range());
}

}  // namespace engine

/*
 * Maps a value to a place on the track and back. Changes go through SetValueSilently, which limits
 * the value before it moves the fill and handle; SetValue adds the telling. Directed turns a share
 * over for a right-to-left locale and is its own inverse.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

/// Turns a share of the way into one of the width, and back.
float Directed(float share) { return Service<Localization>().IsRightToLeft() ? 1 - share : share; }

}  // namespace

void Slider::SetValue(float newValue) {
  const float old = value;
  SetValueSilently(newValue);
  // Compared after limiting and rounding, so a drag within one whole step tells nobody.
  if (value == old) return;
  changed.Invoke(value);
  OnChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
  value = newValue > min ? std::min(newValue, max) : min;
  if (whole) value = std::round(value);
  if (fill) fill->SetFillAmount(ShareOf(value));
  if (handle) {
    const Vec2 anchor(ShareOf(value), 0.5f);
    // A mirrored rectangle changes sides by itself, so the share is not passed through Directed
    // here.
    handle->mirror = true;
    handle->SetAnchors(anchor, anchor);
  }
}

Vec2 Slider::PixelOf(float wanted) const {
  return Area().LocalToPixels() * Vec4(Area().LocalBox().At({Directed(ShareOf(wanted)), 0.5f}), 0, 1);
}

// At either end, half of the handle hangs over.
bool Slider::Catches(Vec2 point) const {
  const Box box = Area().LocalBox();
  return Box::Around(box.Center(), {box.Size().x + kLeastTarget, std::max(box.Size().y, kLeastTarget)}).Contains(point);
}

void Slider::OnWake() {
  Control::OnWake();
  SetValueSilently(value);
}

void Slider::OnPointerDrag(Vec2 pixel) {
  const Box track = Area().LocalBox();
  if (track.Size().x <= 0) return;
  SetValue(Lerp(min, max, Directed((Area().PixelToLocal(pixel).x - track.min.x) / track.Size().x)));
}

}  // namespace engine

/*
 * Turns a touch into a deflection no longer than 1, measured in world units from the ring's
 * middle. Press, drag and release all end in SetInput, which stores the value and moves the knob
 * to match.
 */
#include "engine/ui/joystick.h"

#include <cmath>

namespace engine {
namespace {

/// Snapping knows eight directions: an axis counts from 22.5 degrees off the other.
constexpr float kLeastSnappedShare = 0.3827f;

}  // namespace

float Joystick::GetPower() const {
  if (input == Vec2(0)) return 0;
  if (radius <= 0) return glm::length(input);
  return glm::distance(Vec2(background->Self().Position()), Vec2(handle->Self().Position())) / radius;
}

Vec2 Joystick::GetMousePosition(Vec2 pixel) const {
  return Self().ToWorld({Area().PixelToLocal(pixel), 0}) - Self().Position();
}

Vec2 Joystick::PixelFor(Vec2 deflection, Vec2 pressed) const {
  // A floating ring will be centred on the press, so the deflection counts from there and not from
  // where the ring is now.
  const Vec3 middle = floating ? Self().ToWorld({Area().PixelToLocal(pressed), 0}) : background->Self().Position();
  return Area().LocalToPixels() * Vec4(Self().ToLocal(middle + Vec3(deflection, 0)), 1);
}

void Joystick::OnPointerDown(Vec2 pixel) {
  isHeld = true;
  if (floating) {
    background->Self().SetActive(true);
    background->Self().SetLocalPosition({Area().PixelToLocal(pixel), 0});
  }
  // The flag and the ring's place must be set first, since the drag ignores touches that aren't
  // held and measures from the ring.
  OnPointerDrag(pixel);
}

void Joystick::OnPointerDrag(Vec2 pixel) {
  if (!isHeld) return;
  Vec2 wanted = GetMousePosition(pixel) - Vec2(background->Self().Position() - Self().Position());
  if (axisOptions == AxisOptions::Horizontal) wanted.y = 0;
  if (axisOptions == AxisOptions::Vertical) wanted.x = 0;
  const float length = glm::length(wanted);
  if (length <= deadZone || Normalized(wanted) == Vec2(0)) return SetInput({0, 0});
  // (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays as it is.
  SetInput(length > 1 ? Normalized(wanted) : wanted);
}

// Enabling and disabling also call this, so it must work without a touch.
void Joystick::OnPointerUp() {
  isHeld = false;
  SetInput({0, 0});
  if (floating) background->Self().SetActive(false);
}

float Joystick::Snapped(int axis, bool snaps) const {
  if (!snaps) return input[axis];
  // For (0.9, 0.3) the normalized y is about 0.32, below the limit, so the axes give 1 and 0.
  return std::abs(Normalized(input)[axis]) < kLeastSnappedShare ? 0 : std::copysign(1.0f, input[axis]);
}

void Joystick::SetInput(Vec2 newInput) {
  input = newInput;
  handle->SetAnchoredPosition(input * background->Size() / 2.0f * handleRange);
}

}  // namespace engine

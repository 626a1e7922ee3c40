#pragma once

#include "engine/ui/control.h"

namespace engine {

/// An on-screen stick. Its own rectangle is the area that can be touched; `background` is the ring, a child of it, and
/// `handle` the knob, a child of the ring. One unit of the interface camera from the ring's middle is full deflection.
class Joystick : public Control {
 public:
  enum class AxisOptions { Both, Horizontal, Vertical };

  Ref<Rect> background, handle;
  float handleRange = 1;  ///< How far the knob goes, in radii of the ring.
  float deadZone = 0;     ///< 0..1.
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false, snapY = false;  ///< The axis gives only -1, 0 or 1.
  bool floating = true;               ///< The ring shows only while it is held, where the touch began.

  /// The knob's distance, in world units, at which the power is 1. At 0, that is wherever the knob stops.
  float radius = 0;

  float Horizontal() const { return Snapped(0, snapX); }
  float Vertical() const { return Snapped(1, snapY); }
  float GetPower() const;

  /// The world point of a touch, from the joystick's own position.
  Vec2 GetMousePosition(Vec2 pixel) const;

  bool IsHeld() const { return isHeld; }

  /// For tools: where to touch for a deflection, after a press at `pressed`.
  Vec2 PixelFor(Vec2 deflection, Vec2 pressed) const;

  bool TakesDrag(Vec2) const override { return true; }

 private:
  void OnEnable() override { OnPointerUp(); }
  void OnDisable() override { OnPointerUp(); }
  void OnPointerDown(Vec2 pixel) override;
  void OnPointerDrag(Vec2 pixel) override;
  void OnPointerUp() override;

  float Snapped(int axis, bool snaps) const;
  void SetInput(Vec2 newInput);

  Vec2 input{0, 0};
  bool isHeld = false;

  BIND_BASE(Control)
  BIND_FIELDS(background, handle, handleRange, deadZone, axisOptions, snapX, snapY, floating, radius)
};

}  // namespace engine

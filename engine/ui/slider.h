#pragma once

#include "engine/ui/control.h"

namespace engine {

class Image;

/// A number chosen along a track, which is its own rectangle. It runs the other way in a right-to-left locale.
class Slider : public Control {
 public:
  float min = 0;
  float max = 1;
  bool whole = false;  ///< Only whole numbers.
  Actions changed;     ///< With the new value.
  Event<float> OnChanged;

  float Value() const { return value; }
  void SetValue(float newValue);

  /// Tells nobody.
  void SetValueSilently(float newValue);

  /// The place on the screen that stands for a value.
  Vec2 PixelOf(float wanted) const;

  const Actions* BoundActions() const override { return &changed; }
  bool Catches(Vec2 point) const override;
  bool TakesDrag(Vec2) const override { return true; }

 private:
  void OnWake() override;
  void OnPointerDown(Vec2 pixel) override { OnPointerDrag(pixel); }
  void OnPointerDrag(Vec2 pixel) override;
  float ShareOf(float wanted) const { return max > min ? Clamp01((wanted - min) / (max - min)) : 0; }

  float value = 0;
  OptionalRef<Image> fill;
  OptionalRef<Rect> handle;

  BIND_BASE(Control)
  BIND_FIELDS(min, max, whole, value, fill, handle, changed)
  BIND_METHODS(SetValue)
};

}  // namespace engine

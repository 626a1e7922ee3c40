#pragma once

#include <optional>

#include "engine/ui/rect.h"

namespace engine {

class Painter;

/// What a widget takes over from all above it on its canvas.
struct Inherited {
  static constexpr float kFar = 1e5f;

  Mat4 toCanvas{1};
  Box clip{{-kFar, -kFar}, {kFar, kFar}};  ///< On the canvas.
  float alpha = 1;
  bool interactable = true;
  bool blocksTaps = true;
  bool isGreyed = false;

  /// About a point of the widget's own space.
  void Scale(Vec2 about, Vec2 factor) { toCanvas *= Compose({about * (1.0f - factor), 0}, kUnturned, {factor, 1}); }
};

/// The point of a flat space that a matrix takes to `pixel`; none when the space is seen edge on or scaled to nothing.
std::optional<Vec2> Unproject(const Mat4& toPixels, Vec2 pixel);

/// The base of all that lives in a Rect. The hooks are the canvas's to call.
class Widget : public Component {
 public:
  /// Its object's rectangle.
  Rect& Area() const;

  /// Changes what this object and all below it inherit.
  virtual void Govern(Inherited&) const {}

  /// The same for the picture alone: taps, layout and the game know nothing of it, so it costs nothing undrawn.
  virtual void Animate(Inherited&) const {}

  /// Under the object's children, and over them.
  virtual void Paint(Painter&) {}
  virtual void PaintOver(Painter&) {}

  /// Whether a tap at this point of its own space stops here.
  virtual bool Catches(Vec2 /*point*/) const { return false; }

  /// For a rectangle that fits its content.
  virtual float ContentWidth() { return 0; }
  virtual float ContentHeight(float /*width*/) { return 0; }

  /// A row, column or grid places the children of its object.
  virtual bool Arranges() const { return false; }
  virtual void Arrange() {}

  /// Its rectangle and all below it are in place.
  virtual void OnArranged() {}

 protected:
  void OnBound() override { Area(); }
  void OnWake() override { Area(); }

 private:
  mutable Rect* rect = nullptr;
};

}  // namespace engine

#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Camera;
class Canvases;
struct View;

/// The root of the widgets that lie on the screen. It fills the view of the interface camera, and is at least as wide
/// and as high as the design, whatever the window's shape. One canvas inside another is a root of its own.
class Canvas : public Rect {
 public:
  /// Of the interface camera, which is centred on the origin.
  static constexpr float kHalfHeight = 5;

  /// A canvas covers those of lower order; among equals, the one switched on last is on top.
  int order = 0;

  /// The camera that taps are seen through, where that is not the usual one.
  OptionalRef<Camera> camera;

  /// Left, top, right, bottom of the screen, in design pixels.
  static Vec4 SafeInsets();
  static float PixelsPerDesignPixel();

  const Canvas* AsCanvas() const override { return this; }
  virtual bool IsInWorld() const { return false; }

  virtual Mat4 ToWorld(const View&) const { return Self().WorldMatrix(); }
  Mat4 ToPixels() const;

  /// Has it laid out again before it is next read or drawn.
  void Invalidate();

  /// Does nothing unless something has changed; answers whether it laid out.
  bool UpdateLayout() {
    if (!isDirty && treeVersion == Self().TreeVersion()) return false;
    LayOut();
    return true;
  }

  /// Sizes it for the screen.
  virtual void Measure();

 protected:
  void OnBound() override { Measure(); }
  void OnWake() override {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LayOut();

  uint32_t treeVersion = 0;
  bool isDirty = true;
  Canvases* shownBy = nullptr;  ///< While it is switched on.

  BIND_FIELDS(order, camera)
};

/// A root of widgets among the things of the world: a bubble over a head, a price on the floor. Its `size` and all in
/// it are in design pixels; only the canvas's own object has a true place in the world.
class WorldCanvas : public Canvas {
 public:
  /// Faces the camera and is drawn over the world. If not, it lies in its object's x-y plane and things can hide it.
  bool facing = true;
  /// A facing canvas that is seen whole, inside the edges and out from under the heads-up panels (`HeadsUpPanel`),
  /// where the screen is clear (`Canvases::ClearOfPanels`), whatever the camera and the panels do: a display that must
  /// be read. Once its own place has gone off the screen it shrinks away where it stands.
  bool keepOnScreen = false;
  float pixelsPerUnit = 50;

  bool IsInWorld() const override { return true; }
  Mat4 ToWorld(const View& view) const override;
  void Measure() override { actualSize = size; }

 private:
  Vec2 size{100, 100};

  /// Where a canvas that keeps on the screen is drawn: moved from its place, and at this share of its size.
  struct Held {
    Vec3 shift = kZero;
    float share = 1;
  };

  BIND_BASE(Canvas)
  Held HoldOnScreen(const View& view, Vec3 position, Quat rotation, Vec3 scale) const;

  BIND_FIELDS(facing, keepOnScreen, pixelsPerUnit, size)
};

/// Brings every canvas up to date now, for code that reads places right after it has changed a list or a text.
void UpdateLayout();

}  // namespace engine

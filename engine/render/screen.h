#pragma once

#include <algorithm>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

/// The service that knows the size of the picture. Screen points are pixels from the bottom left corner, y up.
class Screen {
 public:
  static constexpr int kDesignWidth = 540, kDesignHeight = 960;

  /// The pixels along each edge that a notch or a system bar covers.
  struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    friend bool operator==(const Insets&, const Insets&) = default;
  };

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return {width, height}; }
  float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

  /// How many times the height that a camera shows on a screen of the design's shape it must show here to hold the
  /// design's width: 1 on a screen as wide as the design's or wider, more on a taller one.
  float TallerThanDesign() const {
    return std::max(1.0f, static_cast<float>(kDesignWidth) / static_cast<float>(kDesignHeight) / Aspect());
  }

  /// The corners of the area that nothing covers.
  Vec2 SafeLowest() const { return {insets.left, insets.bottom}; }
  Vec2 SafeHighest() const { return Size() - Vec2(insets.right, insets.top); }

  /// A side is at least one pixel.
  void Resize(int newWidth, int newHeight) {
    const Vec2 old = Size();
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    if (Size() != old) OnChanged.Raise();
  }

  void SetInsets(Insets newInsets) {
    if (std::exchange(insets, newInsets) != newInsets) OnChanged.Raise();
  }

  Event<> OnChanged;

 private:
  int width = kDesignWidth;
  int height = kDesignHeight;
  Insets insets;
};

}  // namespace engine

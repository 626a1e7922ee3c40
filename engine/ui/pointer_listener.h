#pragma once

#include "engine/core/math.h"

namespace engine {

/// Something that can be touched. From the press to the release it hears of the pointer wherever that goes.
class PointerListener {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(Vec2 /*pixel*/) {}
  virtual void OnPointerDrag(Vec2 /*pixel*/) {}

  /// Follows every press: also when a scroll view has taken the touch over, or the game is paused.
  virtual void OnPointerUp() {}

  /// Pressed and released on it; after OnPointerUp.
  virtual void OnTap() {}

  /// Whether it takes a drag in this direction that began on it or on something inside it.
  virtual bool TakesDrag(Vec2 /*way*/) const { return false; }

 protected:
  ~PointerListener() = default;
};

}  // namespace engine

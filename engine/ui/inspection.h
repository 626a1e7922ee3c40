#pragma once

#include <optional>
#include <vector>

#include "engine/core/box.h"

// What a player could see and touch, for tools and tests.
namespace engine {

class Object;
class Rect;

/// A rectangle with something on it, of which some part is on the screen.
struct ShownWidget {
  Rect* rect;
  Box pixels;  ///< The part that is not clipped away.
};

/// From the bottom up. What lies under something else counts; what has faded out does not.
std::vector<ShownWidget> ShownWidgets();

/// A pixel at which a tap would reach the control or collider of this object, or of the nearest above it that has one.
std::optional<Vec2> PixelThatReaches(Object& object);

/// Scrolls every list that the object lies in until it shows.
void ScrollIntoView(Object& object);

}  // namespace engine

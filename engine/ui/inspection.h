#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/box.h"

// What a player could see and touch, for tools and tests.
namespace engine {

class Actions;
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

/// Why a tap cannot reach the object: "is hidden", "is covered by /Canvas/Dialog" and the like.
std::string WhyUnreachable(Object& object);

/// What the data has bound to the object's control or collider; null when it has neither.
const Actions* ActionsOf(const Object& object);

/// The active objects, in scene order, that call "Class.Method(value)", or "Class.Method" with any value or none.
std::vector<Object*> ObjectsThatCall(std::string_view call);

/// Scrolls every list that the object lies in until it shows.
void ScrollIntoView(Object& object);

}  // namespace engine

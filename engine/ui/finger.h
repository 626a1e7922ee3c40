#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Joystick;
class Object;

/// Works the interface as a player would, for tools and tests: only through Input, and so through hit testing. What a
/// player could not do throws InvalidOperation with the reason. There is one pointer, so any touch lets the stick go.
class Finger {
 public:
  explicit Finger(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

  /// Scrolls it into view first.
  void Tap(Object& target);

  /// Replaces the text of an input, and presses Return.
  void Type(Object& target, std::string_view text);
  void Slide(Object& target, float value);
  /// Moves over a few frames and lifts, still moving unless it first rests that long at `to`: a list glides on after a
  /// quick drag, and stays where it was left after a careful one.
  void Drag(Vec2 from, Vec2 to, float restSeconds = 0);
  void PressKey(std::string name);

  /// Each axis is -1..1; zero lets go. It takes effect in the next frame, which this does not run.
  void HoldStick(Vec2 deflection);

 private:
  Vec2 Reach(Object& target);

  std::function<void()> runFrame;
  Ref<Joystick> stick;
  Vec2 stickPressedAt{0, 0};
  int64_t stickPressedIn = -1;  ///< The frame after which the press was fed.
};

}  // namespace engine

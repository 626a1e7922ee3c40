#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class World;

/// The service that holds what the player does: one pointer, typed text and keys. The window and the driver feed it at
/// any time, and it tells the game at the start of the next frame. Pixels count from the lower left corner.
class Input : public Tracked {
 public:
  explicit Input(World& world);

  // ---- Feeding

  void MovePointer(Vec2 pixel);
  void PressPointer(Vec2 pixel);
  void ReleasePointer(Vec2 pixel);

  /// Notches of a mouse wheel; up is positive.
  void TurnWheel(float notches);
  void TypeText(std::string text);

  /// "Escape", "Return", "Backspace", "Tab", "Space", "Left", "A"...
  void PressKey(std::string name);

  /// Whether a text input has the focus, so that a keyboard is wanted.
  bool wantsText = false;

  // ---- This frame

  Vec2 Pointer() const { return pointer; }
  bool IsPointerDown() const { return isDown; }
  bool WasPointerPressed() const { return wasPressed; }
  bool WasPointerReleased() const { return wasReleased; }
  bool WasKeyPressed(std::string_view name) const;

  Event<> OnPointerMoved, OnPointerPressed, OnPointerReleased;

  /// The touch has ended without meaning anything: the game was paused.
  Event<> OnPointerLost;
  Event<float> OnWheel;
  Event<std::string_view> OnText, OnKey;

 private:
  struct Happening {
    enum class Kind { Move, Press, Release, Wheel, Text, Key } kind;
    Vec2 value{0, 0};
    std::string text = {};
  };

  void BeginFrame();
  void Tell(const Happening& happening);
  void MoveTo(Vec2 pixel);
  void LosePointer();

  std::vector<Happening> queued, current;
  Vec2 pointer{-1, -1};
  bool isDown = false;
  bool wasPressed = false;
  bool wasReleased = false;
};

}  // namespace engine

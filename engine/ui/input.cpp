/*
 * Queues what is fed at any moment and tells it in order when the input phase of the next frame
 * begins, updating the pointer state before each event is raised. A pause doesn't wait for the
 * queue: it ends a held touch at once through OnPointerLost.
 */
#include "engine/ui/input.h"

#include <algorithm>

#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {

Input::Input(World& world) {
  world.On(Phase::Input).Add(this, &Input::BeginFrame);
  world.OnPause.Add(this, &Input::LosePointer);
}

void Input::MovePointer(Vec2 pixel) {
  // Only moves next to each other merge, so a move before a press and one after it both survive.
  if (!queued.empty() && queued.back().kind == Happening::Kind::Move) queued.pop_back();
  queued.push_back({Happening::Kind::Move, pixel});
}

void Input::PressPointer(Vec2 pixel) { queued.push_back({Happening::Kind::Press, pixel}); }
void Input::ReleasePointer(Vec2 pixel) { queued.push_back({Happening::Kind::Release, pixel}); }
void Input::TurnWheel(float notches) { queued.push_back({Happening::Kind::Wheel, {0, notches}}); }
void Input::TypeText(std::string text) { queued.push_back({.kind = Happening::Kind::Text, .text = std::move(text)}); }
void Input::PressKey(std::string name) { queued.push_back({.kind = Happening::Kind::Key, .text = std::move(name)}); }

bool Input::WasKeyPressed(std::string_view name) const {
  return std::ranges::any_of(
      current, [&](const Happening& each) { return each.kind == Happening::Kind::Key && each.text == name; });
}

void Input::BeginFrame() {
  // These flags last for the frame, so a press and release told together leave both true while
  // isDown is false again.
  wasPressed = wasReleased = false;
  current.clear();
  // What a handler feeds while being told lands in the emptied queue and waits for the next frame,
  // so the list walked below doesn't change.
  current.swap(queued);
  for (const Happening& happening : current) Guarded([&] { Tell(happening); });
}

void Input::Tell(const Happening& happening) {
  switch (happening.kind) {
    case Happening::Kind::Move: return MoveTo(happening.value);
    case Happening::Kind::Press:
      LosePointer();  // Its release may have happened outside the window.
      MoveTo(happening.value);
      isDown = wasPressed = true;
      return OnPointerPressed.Raise();
    case Happening::Kind::Release:
      MoveTo(happening.value);
      // Without a touch to end, as after a pause, a release only moves the pointer.
      if (!std::exchange(isDown, false)) return;
      wasReleased = true;
      return OnPointerReleased.Raise();
    case Happening::Kind::Wheel: return OnWheel.Raise(happening.value.y);
    case Happening::Kind::Text: return OnText.Raise(happening.text);
    case Happening::Kind::Key: return OnKey.Raise(happening.text);
  }
}

void Input::MoveTo(Vec2 pixel) {
  if (std::exchange(pointer, pixel) != pixel) OnPointerMoved.Raise();
}

void Input::LosePointer() {
  if (std::exchange(isDown, false)) OnPointerLost.Raise();
}

}  // namespace engine

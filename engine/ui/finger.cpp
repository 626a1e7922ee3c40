/*
 * Turns taps, typing, slides and drags into events queued in Input, then runs frames so that the
 * game is told of them. A target is first scrolled into view and hit-tested, and the call throws
 * before it feeds anything if no touch would get there. HoldStick keeps its press open between
 * calls and leaves the next frame to the caller.
 */
#include "engine/ui/finger.h"

#include "engine/scene/world.h"
#include "engine/text/utf8.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

constexpr int kDragFrames = 12;

/// Where a thumb would hold the stick, as shares of its area; there it hides nothing in a screenshot.
constexpr Vec2 kThumbPlace{0.73f, 0.14f};

Joystick& LiveJoystick() {
  Joystick* found = nullptr;
  World::Current().Root().ForEachBelow([&](Object& object) {
    if (Joystick* each = object.TryGet<Joystick>(); each && each->IsLive()) found = each;
  });
  if (!found) throw InvalidOperation("no joystick is shown");
  return *found;
}

}  // namespace

void Finger::Tap(Object& target) {
  const Vec2 pixel = Reach(target);
  // Both in one frame, so that something on the move is still under the finger.
  Service<Input>().PressPointer(pixel);
  Service<Input>().ReleasePointer(pixel);
  runFrame();
}

void Finger::Type(Object& target, std::string_view text) {
  const Ref<TextInput> field = target.Get<TextInput>();
  Tap(target);
  Input& input = Service<Input>();
  // One Backspace for each decoded character, not for each byte. These, the new text and Return
  // are all told in that order within the one frame that PressKey runs.
  for (size_t left = DecodeUtf8(field->Text()).size(); left > 0; --left) input.PressKey("Backspace");
  input.TypeText(std::string(text));
  PressKey("Return");
}

void Finger::Slide(Object& target, float value) {
  const Slider& slider = target.Get<Slider>();
  // Called for its scrolling and its check. The pixel is worked out afterwards, since scrolling
  // can move the slider.
  Reach(target);
  const Vec2 pixel = slider.PixelOf(value);
  if (Service<PointerRouter>().HitTest(pixel).object.Get() != &target) {
    throw InvalidOperation("that part of " + target.Path() + " is covered");
  }
  Service<Input>().PressPointer(pixel);
  Service<Input>().ReleasePointer(pixel);
  runFrame();
}

void Finger::Drag(Vec2 from, Vec2 to, float restSeconds) {
  Input& input = Service<Input>();
  input.PressPointer(from);
  // Both ends count, which makes 13 frames: a drag from x 0 to 120 goes 0, 10, 20 and so on to
  // 120.
  for (int frame = 0; frame <= kDragFrames; ++frame) {
    input.MovePointer(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    runFrame();
  }
  for (float rested = 0; rested < restSeconds; rested += kFrameSeconds) runFrame();
  input.ReleasePointer(to);
  runFrame();
}

void Finger::PressKey(std::string name) {
  Service<Input>().PressKey(std::move(name));
  runFrame();
}

void Finger::HoldStick(Vec2 deflection) {
  Input& input = Service<Input>();
  if (deflection == Vec2(0)) {
    if (std::exchange(stick, nullptr)) input.ReleasePointer(stickPressedAt);
    return;
  }
  // A press is told only in the next frame, so IsHeld is still false in the frame that fed it. The
  // frame number keeps a second call in that frame from pressing again.
  if (!stick || (!stick->IsHeld() && stickPressedIn != Time().Frame())) {
    Joystick& joystick = LiveJoystick();
    const Vec2 thumb = joystick.Area().PixelBox().At(kThumbPlace);
    const bool isFree = Service<PointerRouter>().HitTest(thumb).listener.Get() == &joystick;
    stickPressedAt = isFree ? thumb : Reach(joystick.Self());
    stickPressedIn = Time().Frame();
    stick = joystick;
    input.PressPointer(stickPressedAt);
  }
  input.MovePointer(stick->PixelFor(deflection, stickPressedAt));
}

Vec2 Finger::Reach(Object& target) {
  if (target.IsActiveInScene()) ScrollIntoView(target);
  const std::optional<Vec2> pixel = PixelThatReaches(target);
  if (!pixel) throw InvalidOperation(target.Path() + " " + WhyUnreachable(target));
  return *pixel;
}

}  // namespace engine

#pragma once

#include <gmock/gmock.h>

#include "engine/render/types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/types.h"
#include "framework/types.h"
#include "tests/support/stage.h"

namespace engine {

/// Writes down what the widgets call.
class Listener : public Component {
 public:
  void Hear(std::string_view word) { heard.emplace_back(word); }
  void Count(int number) { heard.push_back(std::to_string(number)); }

  std::vector<std::string> heard;

  BIND_METHODS(Hear, Count)
};

/// A 540 x 960 screen with one canvas, and a finger.
class Interface : public testing::Test, public test::Stage {
 protected:
  Interface() {
    AddRenderTypes(types);
    AddUiTypes(types);
    pelmora::AddFrameworkTypes(types);  // The kit has the game's sounds in it.
    types.Add<Listener>();
  }

  /// `widgets` are the children of /Canvas, with commas between; `others` is a list of objects beside it.
  void Show(const std::string& widgets, const std::string& others = "") {
    Load("- {use: ui/camera}\n- {name: Canvas, Canvas: {}, Listener: {}, children: [" + widgets + "]}\n" + others);
    RunFrames(1);
  }

  Box Pixels(const std::string& path) { return Find<Rect>("/Canvas/" + path).PixelBox(); }
  std::vector<std::string> Heard() { return std::exchange(Find<Listener>("/Canvas").heard, {}); }

  void Tap(const std::string& path) { Drag(Pixels(path).Center(), Pixels(path).Center()); }
  void Drag(Vec2 from, Vec2 to) {
    Hold(from, to);
    Service<Input>().ReleasePointer(to);
    RunFrames(1);
  }
  void Hold(Vec2 from, Vec2 to) {
    Service<Input>().PressPointer(from);
    for (int i = 0; i <= 10; ++i) {
      Service<Input>().MovePointer(Lerp(from, to, static_cast<float>(i) / 10));
      RunFrames(1);
    }
  }
};

MATCHER_P4(IsAt, left, bottom, width, height, "") {
  *result_listener << "it is at " << arg.min.x << ", " << arg.min.y << ", " << arg.Size().x << " x " << arg.Size().y;
  return glm::distance(Vec4(arg.min, arg.Size()), Vec4(left, bottom, width, height)) < 0.1f;
}

}  // namespace engine

#include <fmt/core.h>
#include <cmath>

#include "engine/data/actions.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"

#include "tools/drive/commands.h"
#include "tools/drive/driver.h"
#include "tools/drive/targets.h"

namespace drive {
namespace {

using engine::Vec2;

constexpr double kLongestRest = 60;

/// A script's pixels are those of a shot, from the top left; the engine's count from the bottom.
Vec2 Flipped(Vec2 pixel) { return {pixel.x, engine::Service<engine::Screen>().Size().y - pixel.y}; }

Vec2 TakePair(Arguments& arguments) {
  const double x = arguments.Number();
  return {x, arguments.Number()};
}

Json Describe(engine::Object& object, const engine::Box& pixels) {
  const glm::ivec4 rect = glm::round(engine::Vec4(Flipped({pixels.min.x, pixels.max.y}), pixels.Size()));
  Json widget = Json::Object{{"path", object.Path()}, {"rect", Json::Array{rect.x, rect.y, rect.z, rect.w}}};
  if (auto* label = object.TryGet<engine::Label>(); label && label->IsLive()) {
    widget.Set("text", label->Text());
    widget.Set("clipped", label->Layout().isClipped);
    widget.Set("missingGlyphs", label->Layout().hasMissingGlyphs);
  }
  const engine::Actions* actions = engine::ActionsOf(object);
  if (actions && !actions->IsEmpty() && engine::PixelThatReaches(object)) widget.Set("action", actions->All()[0].label);
  return widget;
}

Json Ui(Driver&, Arguments& arguments) {
  arguments.End();
  Json::Array widgets;
  for (const auto& [rect, pixels] : engine::ShownWidgets()) widgets.push_back(Describe(rect->Self(), pixels));
  return Json::Object{{"widgets", std::move(widgets)}};
}

/// A touch that is fed to a paused game would be felt after it resumes.
engine::Finger& FingerOf(Driver& driver) {
  if (driver.World().IsPaused()) throw Failure("the game is paused");
  return driver.finger;
}

Json Tap(Driver& driver, Arguments& arguments) {
  FingerOf(driver).Tap(FindObject(arguments.Rest()));
  return {};
}

/// The digits of the last text message, as a player copies a code.
std::string CodeOfLastMessage(const Driver& driver) {
  std::string digits;
  for (const char c : driver.inbox.last) {
    if (c >= '0' && c <= '9') digits += c;
  }
  if (digits.empty()) throw Failure("no text message with a code has come");
  return digits;
}

/// `type TARGET "TEXT"`, or `type TARGET code` for the code of the last text message.
Json Type(Driver& driver, Arguments& arguments) {
  std::string_view line = arguments.Rest();
  std::string text;
  if (line.ends_with(" code")) {
    text = CodeOfLastMessage(driver);
    line.remove_suffix(5);
  } else {
    Arguments quoted(line);
    text = quoted.LastString();
    line = quoted.Rest();
  }
  FingerOf(driver).Type(FindObject(line), text);
  return {};
}

Json Slide(Driver& driver, Arguments& arguments) {
  const auto value = static_cast<float>(arguments.LastNumber());
  FingerOf(driver).Slide(FindObject(arguments.Rest()), value);
  return {};
}

/// `drag X1 Y1 X2 Y2 [S]`: with S, the finger rests S seconds at the end before it lifts.
Json Drag(Driver& driver, Arguments& arguments) {
  const Vec2 from = TakePair(arguments), to = TakePair(arguments);
  const double rest = arguments.IsEmpty() ? 0 : arguments.Number();
  arguments.End();
  if (rest < 0 || rest > kLongestRest) throw Failure(fmt::format("a finger rests from 0 to {} seconds", kLongestRest));
  FingerOf(driver).Drag(Flipped(from), Flipped(to), static_cast<float>(rest));
  return {};
}

Json Key(Driver& driver, Arguments& arguments) {
  FingerOf(driver).PressKey(std::string(arguments.Rest()));
  return {};
}

Json Stick(Driver& driver, Arguments& arguments) {
  const Vec2 deflection = TakePair(arguments);
  arguments.End();
  if (std::abs(deflection.x) > 1 || std::abs(deflection.y) > 1) throw Failure("the stick goes from -1 to 1");
  FingerOf(driver).HoldStick(deflection);
  driver.RunFrame();
  return {};
}

}  // namespace

void AddInterfaceCommands(Driver& driver) {
  driver.Add("ui", Ui);
  driver.Add("tap", Tap);
  driver.Add("type", Type);
  driver.Add("slide", Slide);
  driver.Add("drag", Drag);
  driver.Add("key", Key);
  driver.Add("stick", Stick);
}

}  // namespace drive

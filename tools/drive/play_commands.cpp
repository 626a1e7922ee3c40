/*
 * Adds commands that play the game rather than inspect it. Each handler reads its words from
 * Arguments, throws a Failure for what it cannot accept, and leaves the work to a helper that
 * drives the game through the Driver. An empty Json means that there is nothing to tell beyond
 * success.
 */
#include "engine/core/numbers.h"
#include "engine/text/localization.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"
#include "tools/drive/start_up.h"
#include "tools/drive/targets.h"
#include "tools/drive/walker.h"

namespace drive {
namespace {

engine::Locale LocaleNamed(std::string_view name) {
  for (const engine::Locale locale : engine::kLocales) {
    if (engine::EnumName(locale) == name) return locale;
  }
  throw Failure("the language is en or fa");
}

Json Enter(Driver& driver, Arguments& arguments) {
  EnterGame(driver, LocaleNamed(arguments.Rest()));
  return {};
}

Json Walk(Driver& driver, Arguments& arguments) {
  const engine::Object& target = FindObject(arguments.Rest());
  // A path such as /Town/Door finds hidden objects too, unlike a class name, so this is checked
  // before walking.
  if (!target.IsActiveInScene()) throw Failure(target.Path() + " is hidden");
  WalkTo(driver, target.Position());
  return {};
}

Json Autoplay(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Number();
  if (seconds < 0) throw Failure("time does not run backwards");
  std::optional<int> steps;
  bool tells = false;
  while (!arguments.IsEmpty()) {
    const std::string_view word = arguments.Word();
    // The options come in either order but once each: in "autoplay 60 steps 5 steps 6" the second
    // steps falls through to the Failure.
    if (word == "steps" && !steps) {
      steps = engine::Saturate<int>(arguments.Number());
    } else if (word == "tell" && !tells) {
      tells = true;
    } else {
      throw Failure("write: autoplay S [steps N] [tell]");
    }
  }
  const std::vector<double> purchases = Autoplayer(driver, seconds, steps, tells).Play();
  return Json::Object{{"purchases", Json::Array(purchases.begin(), purchases.end())}};
}

}  // namespace

void AddPlayCommands(Driver& driver) {
  driver.Add("enter", Enter);
  driver.Add("walk", Walk);
  driver.Add("autoplay", Autoplay);
  AddTravelCommand(driver);
}

}  // namespace drive

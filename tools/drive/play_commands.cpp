#include "engine/text/localization.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"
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

/// The game starts in its city, with nothing to tap through.
Json Enter(Driver& driver, Arguments& arguments) {
  engine::Service<engine::Localization>().Select(LocaleNamed(arguments.Rest()));
  driver.RunFrame();
  WaitUntilFree(driver);
  return {};
}

Json Walk(Driver& driver, Arguments& arguments) {
  const engine::Object& target = FindObject(arguments.Rest());
  if (!target.IsActiveInScene()) throw Failure(target.Path() + " is hidden");
  WalkTo(driver, target.Position());
  return {};
}

}  // namespace

void AddPlayCommands(Driver& driver) {
  driver.Add("enter", Enter);
  driver.Add("walk", Walk);
}

}  // namespace drive

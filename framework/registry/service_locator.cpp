/*
 * Keeps one registry for each game and makes it at first use, so that Current always has one to
 * return.
 */
#include "framework/registry/service_locator.h"

#include <optional>

namespace pelmora {
namespace {

PerGame<std::optional<ServiceLocator>> current;

}  // namespace

ServiceLocator& ServiceLocator::Current() {
  Initialize();
  return **current;
}

void ServiceLocator::Initialize() {
  if (!*current) current->emplace();
}

// Empties the map but keeps the locator itself, so a reference taken from Current earlier still
// refers to the registry in use.
void ServiceLocator::Refresh() { Current().services.clear(); }

void ServiceLocator::FailNotRegistered(std::string_view type) {
  const std::string message = fmt::format("{} not registered with ServiceLocator", type);
  log::Error("{}", message);
  throw InvalidOperation(message);
}

void ServiceLocator::ReportNothingToUnregister(std::string_view type) {
  log::Error("Attempted to unregister service of type {} which is not registered with the ServiceLocator.", type);
}

}  // namespace pelmora

/*
 * Logs the exception being handled together with its nested causes, so it must be called from
 * within a catch block, as Guarded does.
 */
#include "engine/scene/guard.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// The exception being handled, followed by those nested in it.
std::string Describe() {
  try {
    // Rethrowing is the way to get at the type of the current exception.
    throw;
  } catch (const std::exception& error) {
    try {
      std::rethrow_if_nested(error);
    } catch (...) {
      // In this handler the nested exception is the current one, so the recursion describes it
      // next.
      return fmt::format("{}: {}", error.what(), Describe());
    }
    return error.what();
  } catch (...) {
    return "an unknown exception";
  }
}

}  // namespace

void ReportException(const Object* object) {
  if (!object) return log::Error("{}", Describe());
  log::Error("{}: {}", object->Path(), Describe());
}

void ReportException(const Component* component) {
  log::Error("{} ({}): {}", component->Self().Path(), component->TypeName(), Describe());
}

}  // namespace engine

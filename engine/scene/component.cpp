/*
 * Hands a component's switch and routines to the current World and its scheduler, and finds its
 * class name for messages.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/scene/world.h"

namespace engine {
namespace {

// Both parameters are values, so the coroutine's frame keeps them through the wait.
Routine CallAfter(float seconds, Callback<> callback) {
  co_await Seconds(seconds);
  callback();
}

}  // namespace

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool on) {
  enabled = on;
  // Before it has woken, only the flag changes.
  if (isAwake) World::Current().Settle(*this);
}

RoutineHandle Component::Start(Routine routine) { return World::Current().scheduler.Start(*this, std::move(routine)); }

void Component::StopAllRoutines() { Scheduler::StopAll(*this); }

RoutineHandle Component::After(float seconds, Callback<> callback) {
  return Start(CallAfter(seconds, std::move(callback)));
}

std::string Component::TypeName() const {
  // The demangled name is allocated with malloc, hence std::free. Of "engine::Light" the part
  // after the last colon stays: "Light".
  const std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = full ? full.get() : "Component";
  return std::string(name.substr(name.find_last_of(':') + 1));
}

}  // namespace engine

#pragma once

#include <utility>

namespace engine {

class Component;
class Object;

/// Logs the exception being handled, with the path of the object concerned if there is one.
void ReportException(const Object* object);
void ReportException(const Component* component);

/// Runs game code on the engine's behalf: an exception is logged and counted, and the frame goes on.
template <class Concerned, class Function>
void Guarded(const Concerned* concerned, Function&& function) {
  try {
    std::forward<Function>(function)();
  } catch (...) {
    ReportException(concerned);
  }
}

template <class Function>
void Guarded(Function&& function) {
  Guarded(static_cast<const Object*>(nullptr), std::forward<Function>(function));
}

}  // namespace engine

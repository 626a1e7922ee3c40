#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// Calls the handlers that were present when it was raised, in order, without allocating. A handler may be added twice,
/// is removed by the pair that added it, and goes with its owner: nobody needs to unsubscribe when destroyed.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() {
    for (Raising* raising = innermost; raising; raising = raising->outer) raising->event = nullptr;
  }

  void Add(Callback<Args...> callback) {
    Sweep();
    handlers.push_back({std::move(callback)});
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add({owner, std::move(function)});
  }

  /// Adds the handler unless it is there already.
  template <class Owner, class Function>
  void AddOnce(Owner* owner, Function function) {
    Callback<Args...> callback(owner, std::move(function));
    if (!Find(callback)) Add(std::move(callback));
  }

  /// Removes the handler's last addition, if any.
  void Remove(const Callback<Args...>& callback) {
    if (Handler* handler = Find(callback)) handler->lastRaise = raises;
  }
  template <class Owner, class Function>
  void Remove(Owner* owner, Function function) {
    Remove({owner, std::move(function)});
  }

  void Clear() {
    for (Handler& handler : handlers) handler.lastRaise = std::min(handler.lastRaise, raises);
  }

  /// An exception from a handler reaches the caller, and the later handlers are not called.
  void Raise(Args... args) {
    Raising raising(*this);
    const uint64_t number = ++raises;
    for (size_t i = 0, count = handlers.size(); i < count && raising.event; ++i) {
      if (handlers[i].lastRaise >= number) handlers[i].callback(args...);
    }
  }

 private:
  static constexpr uint64_t kPresent = UINT64_MAX;

  struct Handler {
    Callback<Args...> callback;
    uint64_t lastRaise = kPresent;  ///< A removed handler still hears the raises that had begun.
  };

  /// A raise in progress. It learns when a handler has destroyed the event under it.
  struct Raising {
    explicit Raising(Event& raised) : event(&raised), outer(raised.innermost) { raised.innermost = this; }
    ~Raising() {
      if (event) event->innermost = outer;
    }
    Event* event;
    Raising* outer;
  };

  Handler* Find(const Callback<Args...>& callback) {
    for (size_t i = handlers.size(); i-- > 0;) {
      if (handlers[i].lastRaise == kPresent && handlers[i].callback == callback) return &handlers[i];
    }
    return nullptr;
  }

  void Sweep() {
    if (innermost) return;
    std::erase_if(handlers, [](const Handler& handler) { return handler.lastRaise != kPresent || !handler.callback; });
  }

  std::vector<Handler> handlers;
  uint64_t raises = 0;
  Raising* innermost = nullptr;
};

}  // namespace engine

#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "engine/core/tracked.h"

namespace engine {

/// A method or lambda with an owner: `{this, &Trader::Sell}` or `{this, [this] { ... }}`. It may take the arguments or
/// none. Calling one that is empty, or whose owner is gone, does nothing. Methods and small lambdas do not allocate.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Class, class Method>
  Callback(Owner* owner, Method Class::*method) : owner(owner->Life()) {
    Keep(BoundMethod<Class, Method>{owner, method});
    isMethod = true;
  }

  template <class Function>
  requires std::is_class_v<Function> Callback(const Tracked* owner, Function function) : owner(owner->Life()) {
    Keep(std::move(function));
  }

  explicit operator bool() const { return owner.IsAlive(); }
  Lifetime Owner() const { return owner; }

  void operator()(Args... args) const {
    if (!owner.IsAlive()) return;
    const Callback copy = *this;  // The call may replace or destroy this very callback.
    copy.call(copy.large ? copy.large.get() : copy.small, args...);
  }

  /// The same owner with the same method, or with the same lambda whatever it captured.
  friend bool operator==(const Callback& a, const Callback& b) {
    return a.owner == b.owner && a.call == b.call && (!a.isMethod || std::memcmp(a.small, b.small, kSmall) == 0);
  }

 private:
  static constexpr size_t kSmall = 48;

  template <class Class, class Method>
  struct BoundMethod {
    Class* object;
    Method Class::*method;

    void operator()(Args... args) const {
      if constexpr (std::is_invocable_v<Method Class::*, Class*, Args&...>) {
        (object->*method)(args...);
      } else {
        (object->*method)();
      }
    }
  };

  template <class Function>
  void Keep(Function function) {
    if constexpr (sizeof(Function) <= kSmall && alignof(Function) <= 8 && std::is_trivially_copyable_v<Function>) {
      new (small) Function(function);
    } else {
      large = std::make_shared<Function>(std::move(function));
    }
    call = [](const void* kept, Args... args) {
      const Function& function = *std::launder(static_cast<const Function*>(kept));
      if constexpr (std::is_invocable_v<const Function&, Args&...>) {
        function(args...);
      } else {
        function();
      }
    };
  }

  Lifetime owner;
  void (*call)(const void*, Args...) = nullptr;
  alignas(8) std::byte small[kSmall] = {};
  std::shared_ptr<const void> large;
  bool isMethod = false;
};

}  // namespace engine

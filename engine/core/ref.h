#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/errors.h"
#include "engine/core/names.h"
#include "engine/core/tracked.h"

namespace engine {

/// Refers to something that it does not own, and reads as empty once that is gone. Using an empty one throws.
/// As a bound field it must be set by the data; see OptionalRef. T may be incomplete, or an interface of the target.
template <class T>
class Ref {
 public:
  using Target = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target, Lifetime life) : target(target), life(life) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target(target), life(target ? target->Life() : Lifetime()) {}

  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target(other.Get()), life(other.Life()) {}

  /// Null when empty.
  T* Get() const { return life.IsAlive() ? target : nullptr; }
  Lifetime Life() const { return life; }

  explicit operator bool() const { return life.IsAlive(); }
  T* operator->() const {
    if (!life.IsAlive()) ThrowEmptyReference(kTypeName<T>);
    return target;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  Lifetime life;
};

/// A bound field that the data may leave out.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

}  // namespace engine

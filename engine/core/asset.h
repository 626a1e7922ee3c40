#pragma once

#include <cstddef>

#include "engine/core/errors.h"
#include "engine/core/names.h"

namespace engine {

/// Refers to shared, unchanging designer data, which lasts as long as the game. Two are equal when they are one asset.
/// As a bound field it must be set by the data; see OptionalAsset. Using an empty one throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  explicit Asset(const T* data) : data(data) {}

  /// Null when empty.
  const T* Get() const { return data; }

  explicit operator bool() const { return data != nullptr; }
  const T* operator->() const {
    if (!data) ThrowEmptyReference(kTypeName<T>);
    return data;
  }
  const T& operator*() const { return *operator->(); }

  friend bool operator==(const Asset&, const Asset&) = default;

 private:
  const T* data = nullptr;
};

/// A bound field that the data may leave out.
template <class T>
class OptionalAsset : public Asset<T> {
 public:
  using Asset<T>::Asset;
  OptionalAsset(const Asset<T>& other) : Asset<T>(other) {}
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/errors.h"

namespace engine {

/// A seeded generator that gives the same numbers on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : state(seed) {}

  /// In [from, to), and `from` when that range is empty.
  int Range(int from, int to);
  float Range(float from, float to);

  /// In [0, 1).
  float Value();

  /// Throws for an empty list.
  template <class List>
  decltype(auto) Pick(List& list) {
    return At(list, Range(0, Count(list)));
  }

 private:
  uint32_t Next();

  uint64_t state;
};

}  // namespace engine

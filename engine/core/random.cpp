/*
 * Each draw comes from one call of Next, which moves the state on, so the order of calls decides
 * the results. An empty int range returns without a draw and leaves the sequence as it was.
 */
#include "engine/core/random.h"

namespace engine {

int RandomGenerator::Range(int from, int to) {
  if (to <= from) return from;
  const auto span = static_cast<uint64_t>(int64_t{to} - from);
  // Scales 32 random bits to the span: for Range(0, 10) a draw of 2^31 gives 2^31 * 10 >> 32 = 5.
  return static_cast<int>(from + static_cast<int64_t>(Next() * span >> 32));
}

float RandomGenerator::Range(float from, float to) { return from + (to - from) * Value(); }

// A float holds 24 bits exactly, so the largest result, (2^24 - 1) / 2^24, stays below 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

// SplitMix64: every seed, 0 included, starts a good stream.
uint32_t RandomGenerator::Next() {
  uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

}  // namespace engine

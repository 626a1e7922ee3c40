#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Unpacked sound in main memory. With two channels, left and right take turns.
struct Samples {
  int rate = 44100;  ///< Per second and channel.
  int channels = 1;
  std::vector<int16_t> values;

  size_t CountPerChannel() const { return values.size() / channels; }
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace bench {

/// What to measure.
struct CrowdOptions {
  int walkers = 100;
  int frames = 3600;
  uint64_t seed = 1;
};

/// What was measured. The time leaves out the loading, but not the baking of the navigation mesh.
struct CrowdResult {
  double microsecondsPerFrame = 0;
  int64_t arrivals = 0;
  int64_t triggerEvents = 0;
};

/// Runs the crowd scene in a world of its own, as fast as it can.
CrowdResult RunCrowd(const CrowdOptions& options);

}  // namespace bench

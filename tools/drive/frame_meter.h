#pragma once

#include <cstdint>

#include "platform/json/json.h"

namespace engine {
class World;
}

namespace drive {

/// The address sanitizer needs its own allocator to see mismatched calls; under it nothing is counted.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kCountsAllocations = false;
#else
inline constexpr bool kCountsAllocations = true;
#endif

/// The heap allocations made on this thread so far, for measuring a stretch of the game's own work.
int64_t AllocationsSoFar();

/// Runs frames, and keeps count of the time and the allocations that they take. The time is the wall clock's, less
/// what a frame stood waiting for the server's answer in simulated time.
class FrameMeter {
 public:
  void RunFrame(engine::World& world);

  /// The figures since the last call.
  platform::Json Take();

 private:
  int64_t frames = 0;
  int64_t allocations = 0;
  double microseconds = 0;
  double worstMicroseconds = 0;
};

}  // namespace drive

#include "tools/drive/frame_meter.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/scene/world.h"
#include "platform/http/http_client.h"

namespace {

/// For each thread, so that the network's and the sound's do not count as the game's.
thread_local int64_t allocationCount = 0;

}  // namespace

// The address sanitizer needs its own allocator to see mismatched calls; under it nothing is counted.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace drive {

int64_t AllocationsSoFar() { return allocationCount; }

void FrameMeter::RunFrame(engine::World& world) {
  const int64_t allocatedBefore = allocationCount;
  const auto& http = world.Service<platform::HttpClient>();
  const double waitedBefore = http.SecondsWaitedForServer();
  const auto start = std::chrono::steady_clock::now();
  world.RunFrame();
  // The driver's requests reach the server in step with the frames, so that a run repeats; a device's frames do not
  // wait for its answers.
  const double waited = (http.SecondsWaitedForServer() - waitedBefore) * 1e6;
  const double took =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() - waited;
  ++frames;
  allocations += allocationCount - allocatedBefore;
  microseconds += took;
  worstMicroseconds = std::max(worstMicroseconds, took);
}

platform::Json FrameMeter::Take() {
  const FrameMeter taken = std::exchange(*this, {});
  const auto count = static_cast<double>(std::max<int64_t>(taken.frames, 1));
  return platform::Json::Object{{"frames", taken.frames},
                                {"usPerFrame", taken.microseconds / count},
                                {"worstFrameUs", taken.worstMicroseconds},
                                {"allocationsPerFrame", static_cast<double>(taken.allocations) / count}};
}

}  // namespace drive

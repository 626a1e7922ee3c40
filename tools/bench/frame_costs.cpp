#include "tools/bench/frame_costs.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/data/scenes.h"
#include "engine/scene/world.h"
#include "platform/device.h"
#include "tools/drive/frame_meter.h"

namespace bench {

namespace {

double MicrosecondsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

}  // namespace

double OwnMicroseconds() { return MicrosecondsOf(CLOCK_THREAD_CPUTIME_ID); }

double ProcessMicroseconds() { return MicrosecondsOf(CLOCK_PROCESS_CPUTIME_ID); }

FrameCosts::FrameCosts(engine::World& world) : world(world), store(world.Service<platform::Device>().store) {}

void FrameCosts::RunFrame() {
  const int64_t allocatedBefore = drive::AllocationsSoFar(), commitsBefore = store.Commits();
  const double start = OwnMicroseconds();
  const auto wallStart = std::chrono::steady_clock::now();
  world.RunFrame();
  const double took = OwnMicroseconds() - start;
  wallMicroseconds += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count();
  if (const auto& failure = world.Service<engine::Scenes>().Failure()) throw std::runtime_error(*failure);
  ++frames;
  allocations += drive::AllocationsSoFar() - allocatedBefore;
  ownMicroseconds += took;
  if (store.Commits() != commitsBefore) {
    ++saves;
    worstSave = std::max(worstSave, took);
    return;
  }
  framesOverAim += took > kAimMicroseconds;
  if (took > worstPlay) {
    worstPlay = took;
    worstPlayAt = world.clock.Now();
  }
}

double FrameCosts::AllocationsPerFrame() const {
  return static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(frames, 1));
}

double FrameCosts::MicrosecondsPerFrame() const {
  return ownMicroseconds / static_cast<double>(std::max<int64_t>(frames, 1));
}

}  // namespace bench

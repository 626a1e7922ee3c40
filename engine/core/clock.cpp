/*
 * Advances game time once a frame, then hands out the physics steps that fit into it.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>

namespace engine {

Clock::Calendar Clock::Simulated(int64_t startUnixMilliseconds) {
  return [=](double realSeconds) { return startUnixMilliseconds + std::llround(realSeconds * 1000); };
}

Clock::Calendar Clock::System() {
  return [](double) {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  };
}

void Clock::BeginFrame() {
  ++frame;
  scaledFrames += scale;
  delta = scale * kFrameSeconds;
}

bool Clock::TakeStep() {
  // Cross-multiplied, which keeps whole numbers at scale 1: in frame 6, 5 * 60 > 6 * 50 is false,
  // so the fifth step is due.
  if (static_cast<double>(steps + 1) * kFramesPerSecond > scaledFrames * kStepsPerSecond) return false;
  ++steps;
  return true;
}

}  // namespace engine

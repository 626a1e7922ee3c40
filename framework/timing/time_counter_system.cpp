/*
 * Counts in steps of the refresh period, driven by a world phase that calls TickIfDue while the
 * counter is active. Begin and Stop use the active flag to keep to a single subscription. A
 * countdown stops itself before it announces its end, so that a handler may start the next count
 * at once.
 */
#include "framework/timing/time_counter_system.h"

#include <algorithm>

#include "engine/scene/guard.h"

namespace pelmora {
namespace {

Event<>& WallClockPhase() { return engine::World::Current().On(engine::Phase::Answers); }

}  // namespace

void TimeCounterSystem::Timer(int64_t startTime, int refreshTime) {
  Begin(std::max<int64_t>(startTime, 1), refreshTime, true);
}

void TimeCounterSystem::Stopwatch(int64_t startTime, int refreshTime) { Begin(startTime, refreshTime, false); }

void TimeCounterSystem::Stop() {
  if (std::exchange(isActive, false)) WallClockPhase().Remove(this, &TimeCounterSystem::TickIfDue);
}

void TimeCounterSystem::Begin(int64_t startTime, int refreshTime, bool down) {
  if (!std::exchange(isActive, true)) WallClockPhase().Add(this, &TimeCounterSystem::TickIfDue);
  countsDown = down;
  period = refreshTime;
  nextTick = Time().RealNow() + period;
  CurrentTime = startTime;
  OnTimeChange.Raise(CurrentTime);
}

// The handlers are guarded one by one, so that a faulty one keeps neither this counter nor others from finishing.
void TimeCounterSystem::TickIfDue() {
  if (!isActive || Time().RealNow() + engine::kTimeSlack < nextTick) return;
  // Set from now, not from the earlier due time, so a long stall yields one tick and not a burst.
  nextTick = Time().RealNow() + period;
  CurrentTime = countsDown ? SaturatingSubtract(CurrentTime, period) : SaturatingAdd(CurrentTime, period);

  const engine::Lifetime life = Life();
  engine::Guarded([this] { OnTimeChange.Raise(CurrentTime); });
  // A handler may have destroyed this counter, so the lifetime copied beforehand is asked before
  // any member is read.
  if (!life.IsAlive() || !countsDown || CurrentTime > 0) return;
  Stop();
  engine::Guarded([this] { OnTimeFinished.Raise(); });
}

}  // namespace pelmora

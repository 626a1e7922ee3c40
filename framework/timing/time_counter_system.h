#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// Counts whole seconds down or up on real time, so it goes on while game time stands still. Keep it as a field: it
/// stops with its owner. Starting it again cancels the earlier count.
class TimeCounterSystem : public Tracked {
 public:
  /// Counts down from `startTime`, but from no less than 1, by `refreshTime` every `refreshTime` seconds.
  void Timer(int64_t startTime, int refreshTime = 1);

  /// Counts up until it is stopped.
  void Stopwatch(int64_t startTime, int refreshTime = 1);

  /// Raises nothing.
  void Stop();

  bool IsActive() const { return isActive; }

  int64_t CurrentTime = 0;  ///< May be changed while it runs, also by a handler.

  Event<int64_t> OnTimeChange;  ///< At the start and after every tick.
  Event<> OnTimeFinished;       ///< A countdown has reached 0.

 private:
  void Begin(int64_t startTime, int refreshTime, bool down);
  void TickIfDue();

  bool isActive = false;
  bool countsDown = false;
  int period = 1;       ///< Seconds.
  double nextTick = 0;  ///< In real time.
};

}  // namespace pelmora

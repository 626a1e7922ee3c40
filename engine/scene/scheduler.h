#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/routine.h"

namespace engine {

/// Runs a world's routines, in the order in which they were started.
class Scheduler {
 public:
  using Call = Routine::promise_type;

  RoutineHandle Start(Component& owner, Routine routine);
  void ResumeDue(const Clock& clock);

  static bool IsRunning(const Call& routine) { return !routine.isStopped; }
  static void Stop(Call& routine);
  static void StopAll(Component& owner);

  /// Takes an ending routine off its owner's list.
  static void Unlink(Call& routine);

 private:
  static void Resume(Call& routine);

  std::vector<Ref<Call>> waiting;
};

}  // namespace engine

#pragma once

#include <functional>

#include "framework/vocabulary.h"

// Per-frame work for owners that have no frame hook of their own. It all shares one list, run in insertion order, and
// the first function that finishes ends the frame's pass: a timer behind it loses that frame's time. What waits is
// dropped with its owner, and with the scene.
namespace pelmora {

/// Names a function of the per-frame list. It may be kept past the function's end.
struct FrameFunction {
  uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
};

/// Runs a function every frame until it answers true.
class FunctionUpdater {
 public:
  /// Throws for a missing function. One that throws stays in the list.
  static FrameFunction Create(const Tracked* owner, std::function<bool()> action);
  static void Remove(FrameFunction function);
};

/// Runs an action once, after a delay on game time.
class FunctionTimer {
 public:
  static FrameFunction Create(Callback<> action, float time);

  /// Also hands back a way to ask for the seconds that remain.
  static FrameFunction Create(Callback<> action, float time, std::function<float()>& getRemainingTime);

  /// Raising `cancel` removes the timer.
  static FrameFunction Create(Callback<> action, float time, Event<>& cancel);

  static void Remove(FrameFunction timer) { FunctionUpdater::Remove(timer); }
};

/// Runs an action once, on the first frame on which a condition holds.
class FunctionCondition {
 public:
  struct OperationCondition {
    FrameFunction operationCondition;

    /// The action will not run.
    OperationCondition& Clear();
  };

  /// The condition is asked only while the action's owner exists. Throws for a missing condition.
  static OperationCondition Create(Callback<> action, std::function<bool()> condition);
  static void Remove(OperationCondition operation) { operation.Clear(); }
};

}  // namespace pelmora

#pragma once

#include "framework/timing/function_updater.h"

namespace pelmora {

/// Repeats an action on game time, as a chain of FunctionTimers.
class FunctionPeriodic {
 public:
  /// One repetition. It lasts until it is removed.
  class OperationPeriod : public Tracked {
   public:
    /// Stops the repetition, also from inside the action.
    OperationPeriod& Clear();

   private:
    friend class FunctionPeriodic;

    void Wait(float time);
    void Step();

    Callback<> action;
    float repeatRate = 0;
    FrameFunction operationTimer;
  };

  static Ref<OperationPeriod> Create(Callback<> action, float firstDelay, float repeatRate);
  static void Remove(Ref<OperationPeriod> operation);
};

}  // namespace pelmora

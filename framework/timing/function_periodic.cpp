#include "framework/timing/function_periodic.h"

#include <list>

namespace pelmora {
namespace {

PerGame<std::list<FunctionPeriodic::OperationPeriod>> operationPeriods;

}  // namespace

FunctionPeriodic::OperationPeriod& FunctionPeriodic::OperationPeriod::Clear() {
  FunctionTimer::Remove(std::exchange(operationTimer, {}));
  return *this;
}

void FunctionPeriodic::OperationPeriod::Wait(float time) {
  operationTimer = FunctionTimer::Create({this, &OperationPeriod::Step}, time);
}

// The next timer is in place before the action runs, so that the action can clear it.
void FunctionPeriodic::OperationPeriod::Step() {
  Clear();
  if (!action) return;
  Wait(repeatRate);
  action();
}

Ref<FunctionPeriodic::OperationPeriod> FunctionPeriodic::Create(Callback<> action, float firstDelay, float repeatRate) {
  OperationPeriod& operation = operationPeriods->emplace_back();
  operation.action = std::move(action);
  operation.repeatRate = repeatRate;
  operation.Wait(firstDelay);
  return operation;
}

// Its timer goes with it, as any timer goes with its owner.
void FunctionPeriodic::Remove(Ref<OperationPeriod> operation) {
  operationPeriods->remove_if([removed = operation.Get()](const OperationPeriod& each) { return &each == removed; });
}

}  // namespace pelmora

/*
 * Runs coroutines on behalf of the components that own them. Start links a call into its owner's
 * list and runs it at once up to its first wait, and ResumeDue later continues those whose time
 * has come. Both go through Resume, which also finishes off a routine that was stopped while it
 * ran.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

namespace engine {

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.Self().IsActiveInScene()) return {};
  Call& call = std::exchange(routine.frame, {}).promise();
  call.owner = &owner;
  call.nextOfOwner = std::exchange(owner.routines, &call);
  const RoutineHandle handle(&call);
  Resume(call);
  // A routine that ended during its first run has emptied the handle and is not queued.
  if (handle.routine) waiting.push_back(handle.routine);
  return handle;
}

void Scheduler::ResumeDue(const Clock& clock) {
  const double now = clock.Now() + kTimeSlack, realNow = clock.RealNow() + kTimeSlack;
  // A resumed routine may start others, which grow the vector, so the loop goes by index and reads
  // the size anew.
  for (size_t i = 0; i < waiting.size(); ++i) {
    Call* call = waiting[i].Get();
    if (call && call->wakeTime <= (call->waitsInRealTime ? realNow : now) && call->waitFrame < clock.Frame()) {
      Resume(*call);
    }
  }
  std::erase_if(waiting, [](const Ref<Call>& call) { return !call; });
}

// Inner routines are entered and left by this loop, not from inside one another, so the stack stays flat.
void Scheduler::Resume(Call& routine) {
  routine.isExecuting = true;
  routine.isWaiting = false;
  while (routine.innermost && !routine.isWaiting) {
    Call& call = *routine.innermost;
    const auto frame = Routine::Frame::from_promise(call);
    frame.resume();
    if (frame.done()) routine.innermost = call.caller;
  }
  routine.isExecuting = false;
  if (routine.failure) Guarded(routine.owner, [&] { std::rethrow_exception(routine.failure); });
  if (!routine.innermost || routine.isStopped) Stop(routine);
}

void Scheduler::Stop(Call& routine) {
  // A routine that stops itself is still on the stack, so it is only marked here, and Resume
  // destroys it afterwards.
  routine.isStopped = true;
  if (!routine.isExecuting) Routine::Frame::from_promise(routine).destroy();
}

void Scheduler::StopAll(Component& owner) {
  // The next link is read before Stop, which may destroy the call that holds it.
  for (Call* call = owner.routines; call;) Stop(*std::exchange(call, call->nextOfOwner));
}

void Scheduler::Unlink(Call& routine) {
  if (!routine.owner) return;
  Call** link = &routine.owner->routines;
  while (*link != &routine) link = &(*link)->nextOfOwner;
  *link = routine.nextOfOwner;
}

}  // namespace engine

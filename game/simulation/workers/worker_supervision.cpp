/*
 * Takes a worker through staffing a counter: walking there, standing in, and leaving on the
 * counter's OnEndWork. Each step sets the state for the next one in advance, so that CheckTask
 * finds it when the arrival or OnEndWork calls. On the way, OnChangeStatus makes the worker give
 * up if the spot is no longer free.
 */
#include "game/simulation/workers/work_place.h"
#include "game/simulation/workers/worker.h"

namespace pelmora {

void Worker::CheckSupervisionTask() {
  switch (workerTask.supervisionTaskInfo.supervisionTaskState) {
    case SupervisionTaskState::OnWayPosition: return WalkToWorkPlace();
    case SupervisionTaskState::InPosition: return StaffWorkPlace();
    case SupervisionTaskState::EndSupervision: return EndTask();
  }
}

void Worker::WalkToWorkPlace() {
  SupervisionTaskInfo& task = workerTask.supervisionTaskInfo;
  if (task.workPlace->CheckWorkerCanNotWork()) return EndTask();
  task.supervisionTaskState = SupervisionTaskState::InPosition;
  task.workPlace->OnChangeStatus.Add(this, &Worker::CheckWorkPlace);
  WalkTo(*task.workPlace->stationLocation, nullptr);
}

void Worker::StaffWorkPlace() {
  SupervisionTaskInfo& task = workerTask.supervisionTaskInfo;
  Halt();
  // SetWorkerPresence below raises this event with the spot now staffed, and CheckWorkPlace would
  // end the task just begun.
  task.workPlace->OnChangeStatus.Remove(this, &Worker::CheckWorkPlace);
  // Asked again on arrival, since the counter's own refusal can change without an OnChangeStatus.
  if (task.workPlace->CheckWorkerCanNotWork()) return EndTask();
  task.supervisionTaskState = SupervisionTaskState::EndSupervision;
  isStaffing = true;
  task.workPlace->WorkPlaceInterface().OnEndWork.Add(this, &Worker::CheckTask);
  task.workPlace->SetWorkerPresence(true);
}

void Worker::CheckWorkPlace() {
  const Ref<WorkPlace>& spot = workerTask.supervisionTaskInfo.workPlace;
  if (spot && spot->CheckWorkerCanNotWork()) EndTask();
}

void Worker::LeaveWorkPlace() {
  const Ref<WorkPlace> spot = workerTask.supervisionTaskInfo.workPlace;
  if (!spot) return;
  spot->OnChangeStatus.Remove(this, &Worker::CheckWorkPlace);
  // One who found the spot taken must not clear a colleague's presence.
  if (!std::exchange(isStaffing, false)) return;
  spot->WorkPlaceInterface().OnEndWork.Remove(this, &Worker::CheckTask);
  // Both handlers are off by now, so the event raised here does not come back to this worker.
  spot->SetWorkerPresence(false);
}

}  // namespace pelmora

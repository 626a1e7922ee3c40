/*
 * Leads a worker from task to task. GetNewTask polls until the task system has something, then
 * CheckTask hands over to the carrying or the supervision steps, and arriving at a station calls
 * CheckTask again to take the next one. EndTask and Dismiss both clean up through DropTask, but
 * only EndTask starts polling again.
 */
#include "game/simulation/workers/worker.h"

#include "framework/registry/service_locator.h"
#include "game/simulation/items/station_location.h"
#include "game/simulation/workers/worker_task_system.h"

namespace pelmora {

void Worker::OnWake() {
  moveController->onInPosition.Add(this, &Worker::ShowIdle);
  manualLoader->OnAddItem.Add(this, &Worker::ShowLoad);
  manualLoader->OnGetItem.Add(this, &Worker::ShowLoad);
}

void Worker::OnFirstRun() {
  workerTaskSystem = Locate<WorkerTaskSystem>();
  Start(GetNewTask());
}

Routine Worker::GetNewTask() {
  animationController->Sleep(true);
  idleIcon->SetActive(true);
  while (workerTask.taskType == TaskType::None) {
    // The wait comes before the question, so a worker dozes for at least a second between two
    // tasks.
    co_await Seconds(kPollSeconds);
    workerTask = workerTaskSystem->GetTask();
  }
  animationController->Sleep(false);
  idleIcon->SetActive(false);
  storageRequesterIndex = 0;
  CheckTask();
}

void Worker::CheckTask() {
  if (workerTask.taskType == TaskType::Transfer) {
    CheckTransferTask();
  } else if (workerTask.taskType == TaskType::Supervision) {
    CheckSupervisionTask();
  }
}

void Worker::EndTask() {
  DropTask();
  Start(GetNewTask());
}

void Worker::DropTask() {
  Halt();
  StopWatching();
  LeaveWorkPlace();
  // Cleared last, because LeaveWorkPlace still reads the work place from the task.
  workerTask = {};
}

void Worker::Dismiss() {
  DropTask();
  // Items belong to their pool, and must not go down with the worker.
  for (const Ref<ItemReference>& item : manualLoader->TakeAll()) {
    item->Self().Unparent();
    item->DestroyAnimation();
  }
  Self().SetActive(false);
  Self().Destroy();
}

void Worker::WalkTo(const StationLocation& station, Callback<> onEnd) {
  // CheckTask goes by the task's state on arrival, so the caller sets the next state before
  // walking.
  moveController->onInPosition.AddOnce(this, &Worker::CheckTask);
  moveController->GoTo(station.Self().Position(), station.LookAtPosition(),
                       {this, [this] { animationController->Walking(1); }}, std::move(onEnd), false);
}

void Worker::Halt() {
  // Otherwise a later arrival would advance a task that has already been dropped.
  moveController->onInPosition.Remove(this, &Worker::CheckTask);
  moveController->Stopped();
  handling.Stop();
  ShowIdle();
}

}  // namespace pelmora

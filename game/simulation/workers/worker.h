#pragma once

#include "game/simulation/movement/animation_controller.h"
#include "game/simulation/movement/move_on_path_controller.h"
#include "game/simulation/workers/manual_loader.h"
#include "game/simulation/workers/worker_task.h"

namespace pelmora {

class StationLocation;
class WorkerTaskSystem;

/// A hired hand. It dozes until it is given a task, carries it out, and asks for the next.
class Worker : public Component {
 public:
  const WorkerTask& CurrentTask() const { return workerTask; }

  /// Leaves its counter, drops its load and goes.
  void Dismiss();

  Ref<MoveOnPathController> moveController;
  Ref<ManualLoader> manualLoader;

 private:
  static constexpr float kPollSeconds = 1;

  void OnWake() override;
  void OnFirstRun() override;

  Routine GetNewTask();
  void CheckTask();
  void EndTask();
  void DropTask();

  void WalkTo(const StationLocation& station, Callback<> onEnd);
  void Halt();
  void ShowIdle() { animationController->Walking(0); }
  void ShowLoad() { animationController->Carrying(!manualLoader->IsEmpty()); }

  // Carrying: worker_transfer.cpp.
  void CheckTransferTask();
  void GoOn(TransferTaskState state);
  void WalkToProducer();
  void WalkToRequester();
  Routine Load();
  Routine Unload();
  void CheckProducer();
  void CheckRequester();
  void StopWatching();
  bool TakesLoad(const Storage& requester) const;
  Storage& Producer() const;
  Storage& Requester() const;

  // Staffing a counter: worker_supervision.cpp.
  void CheckSupervisionTask();
  void WalkToWorkPlace();
  void StaffWorkPlace();
  void CheckWorkPlace();
  void LeaveWorkPlace();

  Ref<Object> idleIcon;
  Ref<AnimationController> animationController;

  Ref<WorkerTaskSystem> workerTaskSystem;
  WorkerTask workerTask;
  int storageRequesterIndex = 0;
  Ref<Storage> watchedStorage;
  bool isStaffing = false;
  RoutineHandle handling;  ///< Loading or unloading.

  BIND_FIELDS(moveController, idleIcon, animationController, manualLoader)
};

}  // namespace pelmora

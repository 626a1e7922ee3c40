#pragma once

#include <array>

#include "game/simulation/workers/worker_task.h"

namespace pelmora {

class StorageManager;
class WorkerManager;

/// One work area as the designer draws it. Items are never carried from one area to another.
struct GroupData {
  std::vector<Ref<Storage>> StorageControllers;
  std::vector<Ref<WorkPlace>> WorkPlaces;

  BIND_FIELDS(StorageControllers, WorkPlaces)
};

/// Brings a city's work areas to the task system.
class WorkerTaskDataController : public Component {
 public:
  std::vector<GroupData> groupData;

 private:
  void OnFirstRun() override;

  BIND_FIELDS(groupData)
};

/// What has been built of a work area, and whose turn it is there.
struct TaskGroupData {
  int workPlaceIndex = 0;
  int requesterIndex = 0;
  std::vector<Ref<WorkPlace>> workPlaces;
  std::vector<Ref<Storage>> storagesProducer;
  std::vector<Ref<Storage>> storagesRequester;
  Ref<Storage> trashcan;
};

/// Hands out the workers' tasks, going round the kinds of task and the work areas.
class WorkerTaskSystem : public Component {
 public:
  void AddToWorkerTaskDataController(WorkerTaskDataController& controller);

  /// Looks in one area for one kind of task. Finding none uses up the turn of both.
  WorkerTask GetTask();

 private:
  static constexpr std::array baseTaskTypes = {TaskType::Transfer, TaskType::Supervision, TaskType::Transfer};

  void RefreshData();

  std::vector<TaskGroupData> taskGroupsData;
  Ref<WorkerTaskDataController> workerTaskDataController;
  Ref<StorageManager> storageManager;
  Ref<WorkerManager> workerManager;
  int taskTypeIndex = 0;
  int taskIndex = 0;  ///< The next area.
};

}  // namespace pelmora

/*
 * Builds lists of active storages and unstaffed counters for each work area, and picks workers'
 * tasks from them in rotation. A WorkerTaskDataController hands itself over on its first run,
 * which sets the managers and builds the first lists; the managers' add events call for a rebuild.
 * GetTask then takes one kind of task and one area, and searches that area's lists alone. A
 * fruitless search answers a task of type None, and the turn is spent.
 */
#include "game/simulation/workers/worker_task_system.h"

#include <algorithm>

#include "framework/registry/service_locator.h"
#include "game/simulation/storages/storage.h"
#include "game/simulation/storages/storage_manager.h"
#include "game/simulation/workers/work_place.h"
#include "game/simulation/workers/worker_manager.h"

namespace pelmora {
namespace {

using Storages = std::vector<Ref<Storage>>;

/// Answers the index, and moves it on round a list of `count`.
int TakeTurn(int& index, int count) { return std::exchange(index, index + 1 < count ? index + 1 : 0); }

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const Ref<T>& member) {
  return std::ranges::find(list, member) != list.end();
}

Storages OfKind(const Storages& storages, const ItemInfo& kind) {
  Storages found;
  for (const Ref<Storage>& storage : storages) {
    if (storage->GetItemsInfo()->IsSameKind(kind)) found.push_back(storage);
  }
  return found;
}

// The player's licence sorts storages for workers too: one that may be added to asks for items,
// one that may be taken from supplies them. The tests are separate, so a trash storage can also be
// listed as a requester. Of several trash storages the last one wins.
void AddStorage(TaskGroupData& group, const Ref<Storage>& storage) {
  const StorageInfo& info = *storage->storageInfo;
  if (info.playerLicenseType == PlayerLicenseType::CanAdd) group.storagesRequester.push_back(storage);
  if (info.playerLicenseType == PlayerLicenseType::CanGet) group.storagesProducer.push_back(storage);
  if (info.itemInfo->itemType == ItemType::Trash) group.trashcan = storage;
}

WorkerTask FindSupervision(TaskGroupData& group) {
  WorkerTask task;
  // The search runs from this turn's place to the end and does not wrap round. With three places
  // and the index at 1, places 1 and 2 are tried, and the next call starts at 2. An empty list
  // gives turn 0, where begin and end are the same.
  const auto first = group.workPlaces.begin() + TakeTurn(group.workPlaceIndex, Count(group.workPlaces));
  const auto spot =
      std::find_if(first, group.workPlaces.end(), [](const auto& place) { return !place->CheckWorkerCanNotWork(); });
  if (spot == group.workPlaces.end()) return task;

  task.taskType = TaskType::Supervision;
  task.supervisionTaskInfo.workPlace = *spot;
  return task;
}

WorkerTask FindTransfer(TaskGroupData& group) {
  WorkerTask task;
  if (group.storagesProducer.empty()) return task;
  const Storages& requesters = group.storagesRequester;
  const auto first = requesters.begin() + TakeTurn(group.requesterIndex, Count(requesters));
  const auto requester = std::find_if(first, requesters.end(), [](const auto& storage) { return storage->CanAdd(); });
  if (requester == requesters.end()) return task;

  const ItemInfo& kind = *(*requester)->GetItemsInfo();
  Storages producers = OfKind(group.storagesProducer, kind);
  // An empty list passes this test as well, so the random pick below has at least one producer to
  // choose from.
  if (std::ranges::all_of(producers, [](const auto& storage) { return storage->IsEmpty(); })) return task;

  // Workers spread out by starting at different producers.
  const auto start = producers.begin() + Random().Range(0, Count(producers));
  // Moves the picked producer to the front and keeps the others in order: A, B, C with C picked
  // becomes C, A, B.
  std::rotate(producers.begin(), start, start + 1);

  task.taskType = TaskType::Transfer;
  TransferTaskData& transfer = task.transferTaskData;
  transfer.storagesProducer = std::move(producers);
  transfer.storagesRequester = OfKind(requesters, kind);
  transfer.storagesRequester.insert(transfer.storagesRequester.begin(), *requester);
  transfer.trashcan = group.trashcan;
  return task;
}

}  // namespace

void WorkerTaskDataController::OnFirstRun() { Locate<WorkerTaskSystem>()->AddToWorkerTaskDataController(*this); }

void WorkerTaskSystem::AddToWorkerTaskDataController(WorkerTaskDataController& controller) {
  storageManager = Locate<StorageManager>();
  workerManager = Locate<WorkerManager>();
  workerTaskDataController = controller;
  taskTypeIndex = 0;
  // Needs the managers and the controller set above, since it reads all three.
  RefreshData();
  workerManager->OnAddWorkPlace.AddOnce(this, &WorkerTaskSystem::RefreshData);
  storageManager->OnAddStorage.AddOnce(this, &WorkerTaskSystem::RefreshData);
}

void WorkerTaskSystem::RefreshData() {
  // The groups are built afresh, so their own turns return to 0, while taskTypeIndex lives through
  // a rebuild.
  taskGroupsData.clear();
  const Storages storages = storageManager->GetActiveStorages();
  for (const GroupData& area : workerTaskDataController->groupData) {
    TaskGroupData group;
    bool hasStorage = false;
    for (const Ref<Storage>& storage : storages) {
      if (storage->storageInfo->OnlyPlayer || !Contains(area.StorageControllers, storage)) continue;
      AddStorage(group, storage);
      hasStorage = true;
    }
    for (const Ref<WorkPlace>& spot : workerManager->WorkPlaces) {
      if (!spot->SupervisorIsPresent && Contains(area.WorkPlaces, spot)) group.workPlaces.push_back(spot);
    }
    if (hasStorage || !group.workPlaces.empty()) taskGroupsData.push_back(std::move(group));
  }
  // An area drops out when all it had was a counter that now has a supervisor.
  if (taskIndex >= Count(taskGroupsData)) taskIndex = 0;
}

WorkerTask WorkerTaskSystem::GetTask() {
  if (taskGroupsData.empty()) return {};
  const TaskType taskType = baseTaskTypes[TakeTurn(taskTypeIndex, Count(baseTaskTypes))];
  // Both turns move on with each call: with two areas, six calls give transfer 0, supervision 1,
  // transfer 0, transfer 1, supervision 0, transfer 1.
  TaskGroupData& group = taskGroupsData[TakeTurn(taskIndex, Count(taskGroupsData))];
  return taskType == TaskType::Supervision ? FindSupervision(group) : FindTransfer(group);
}

}  // namespace pelmora

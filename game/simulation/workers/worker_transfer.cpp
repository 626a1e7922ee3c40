/*
 * Carries a worker through a transfer errand as a chain of states: walk to a producer, load, walk
 * to a requester, unload, end. GoOn stores the next state and calls CheckTask, while the arrival
 * callbacks merely record the state. On the way the worker listens to the storage ahead, so that
 * CheckProducer or CheckRequester can send it elsewhere when that storage runs out or fills up
 * first.
 */
#include <algorithm>

#include "game/simulation/storages/storage.h"
#include "game/simulation/workers/worker.h"

namespace pelmora {

using enum TransferTaskState;

void Worker::CheckTransferTask() {
  const TransferTaskData& task = workerTask.transferTaskData;
  switch (task.transferTaskState) {
    case WayStorageProducer: return WalkToProducer();
    case InStorageProducer:
      Halt();
      StopWatching();
      return GoOn(Loading);
    case Loading: handling = Start(Load()); return;
    case LoadingFinished:
      return GoOn(!task.storagesProducer.empty() && manualLoader->CanAdd() ? WayStorageProducer : WayStorageRequester);
    case WayStorageRequester: return WalkToRequester();
    case InRequesterStorage: Halt(); return GoOn(Unloading);
    case Unloading: handling = Start(Unload()); return;
    case UnloadingFinished: return EndTask();
  }
}

void Worker::GoOn(TransferTaskState state) {
  workerTask.transferTaskData.transferTaskState = state;
  CheckTask();
}

Storage& Worker::Producer() const { return *At(workerTask.transferTaskData.storagesProducer, 0); }

Storage& Worker::Requester() const { return *At(workerTask.transferTaskData.storagesRequester, storageRequesterIndex); }

void Worker::WalkToProducer() {
  watchedStorage = Producer();
  watchedStorage->OnGetItem.Add(this, &Worker::CheckProducer);
  WalkTo(Producer().GetStationLocation(),
         {this, [this] { workerTask.transferTaskData.transferTaskState = InStorageProducer; }});
  // The producer may have run out before the walk began, and no event would tell of that now. This
  // comes last because it can already have started the walk to the next producer by the time it
  // returns.
  CheckProducer();
}

void Worker::WalkToRequester() {
  watchedStorage = Requester();
  watchedStorage->OnAddItem.Add(this, &Worker::CheckRequester);
  WalkTo(Requester().GetStationLocation(),
         {this, [this] { workerTask.transferTaskData.transferTaskState = InRequesterStorage; }});
  CheckRequester();
}

// Takes off both handlers, whichever walk added one, and clears the reference, so a second call
// does nothing.
void Worker::StopWatching() {
  if (!watchedStorage) return;
  watchedStorage->OnGetItem.Remove(this, &Worker::CheckProducer);
  watchedStorage->OnAddItem.Remove(this, &Worker::CheckRequester);
  watchedStorage = nullptr;
}

Routine Worker::Load() {
  // Three items take four waits, one before the first and one after each.
  co_await Seconds(StorageController::TransferTime);
  while (manualLoader->CanAdd() && !Producer().ItemIsNoReady()) {
    manualLoader->AddItem(*Producer().GetItem(), true);
    co_await Seconds(StorageController::TransferTime);
  }
  // Room left in the loader means that the loop ended because the producer had nothing ready, so
  // CheckProducer gets past its own test and drops it.
  if (manualLoader->CanAdd()) {
    CheckProducer();
  } else {
    GoOn(LoadingFinished);
  }
}

Routine Worker::Unload() {
  co_await Seconds(StorageController::TransferTime);
  while (!manualLoader->IsEmpty() && TakesLoad(Requester())) {
    if (const Ref<ItemReference> item = manualLoader->GetItem()) Requester().AddItem(*item, true);
    co_await Seconds(StorageController::TransferTime);
  }
  if (manualLoader->IsEmpty()) {
    GoOn(UnloadingFinished);
  } else {
    CheckRequester();
  }
}

// What was left over from an earlier errand may be of another kind than this one's.
bool Worker::TakesLoad(const Storage& requester) const {
  // With nothing in hand there is no next kind to ask about, so general room decides.
  return manualLoader->IsEmpty() ? requester.CanAdd() : requester.CanAddItem(manualLoader->NextKind());
}

void Worker::CheckProducer() {
  std::vector<Ref<Storage>>& producers = workerTask.transferTaskData.storagesProducer;
  if (producers.empty() || !Producer().ItemIsNoReady()) return;
  Halt();
  StopWatching();
  // The present producer is the first in the list, so erasing it makes the next one current. With
  // none left, whatever is already in hand is still delivered.
  producers.erase(producers.begin());
  if (!producers.empty()) return GoOn(WayStorageProducer);
  if (manualLoader->IsEmpty()) return EndTask();
  GoOn(LoadingFinished);
}

void Worker::CheckRequester() {
  if (workerTask.taskType != TaskType::Transfer || TakesLoad(Requester())) return;
  Halt();
  StopWatching();
  TransferTaskData& task = workerTask.transferTaskData;
  std::vector<Ref<Storage>>& requesters = task.storagesRequester;
  if (++storageRequesterIndex < Count(requesters)) return GoOn(WayStorageRequester);
  if (manualLoader->IsEmpty()) return EndTask();

  // One that was full may have room by now. Failing that, the load is thrown away, or kept for a later errand.
  const auto taker = std::ranges::find_if(requesters, [this](const auto& storage) { return TakesLoad(*storage); });
  // Taken as a number before push_back can move the list. With two requesters and no taker it
  // becomes 2, which is just where the trashcan lands, so Requester() then answers the trashcan.
  storageRequesterIndex = static_cast<int>(taker - requesters.begin());
  if (taker == requesters.end()) {
    if (!task.trashcan || !TakesLoad(*task.trashcan)) return EndTask();
    requesters.push_back(task.trashcan);
  }
  GoOn(WayStorageRequester);
}

}  // namespace pelmora

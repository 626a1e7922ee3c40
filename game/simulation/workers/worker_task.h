#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class Storage;
class WorkPlace;

enum class TaskType { None = 0, Transfer = 1, Supervision = 3 };

enum class TransferTaskState {
  WayStorageProducer,
  InStorageProducer,
  Loading,
  LoadingFinished,
  WayStorageRequester,
  InRequesterStorage,
  Unloading,
  UnloadingFinished,
};

enum class SupervisionTaskState { OnWayPosition, InPosition, EndSupervision };

/// An errand: fetch one kind of item from those who make it, and bring it to those who need it.
struct TransferTaskData {
  TransferTaskState transferTaskState = TransferTaskState::WayStorageProducer;
  std::vector<Ref<Storage>> storagesProducer;  ///< Still to visit; the first is the present one.
  std::vector<Ref<Storage>> storagesRequester;
  Ref<Storage> trashcan;  ///< For what nobody takes. A group may have none.
};

/// A turn at a counter.
struct SupervisionTaskInfo {
  SupervisionTaskState supervisionTaskState = SupervisionTaskState::OnWayPosition;
  Ref<WorkPlace> workPlace;
};

/// What a worker is asked to do next.
struct WorkerTask {
  TaskType taskType = TaskType::None;
  TransferTaskData transferTaskData;
  SupervisionTaskInfo supervisionTaskInfo;
};

}  // namespace pelmora

/*
 * Registers the worker types in a single call, among them ManualLoader, a StorageController that
 * comes in through the worker's own header.
 */
#include "game/simulation/workers/types.h"

#include "engine/data/type_registry.h"
#include "game/simulation/storages/storage.h"
#include "game/simulation/workers/work_place.h"
#include "game/simulation/workers/worker.h"
#include "game/simulation/workers/worker_manager.h"
#include "game/simulation/workers/worker_task_system.h"

namespace pelmora {

void AddWorkerTypes(engine::TypeRegistry& types) {
  types.Add<ManualLoader, Worker, WorkerManager, WorkerTaskDataController, WorkerTaskSystem, WorkPlace>();
}

}  // namespace pelmora

/*
 * Hands the storage types to the type registry in two calls. StorageInfo, a plain struct, is not
 * among them, and ManualLoader, though a StorageController, is registered with the worker types.
 */
#include "game/simulation/storages/types.h"

#include "engine/data/type_registry.h"
#include "game/simulation/storages/digytal_item_storage.h"
#include "game/simulation/storages/digytal_item_storage_occupied_bitcoins_visual.h"
#include "game/simulation/storages/item_storage.h"
#include "game/simulation/storages/limited_storage.h"
#include "game/simulation/storages/player_bag.h"
#include "game/simulation/storages/robbed_items_storage.h"
#include "game/simulation/storages/storage.h"
#include "game/simulation/storages/storage_controller.h"
#include "game/simulation/storages/storage_manager.h"
#include "game/simulation/storages/trashcan.h"

namespace pelmora {

void AddStorageTypes(engine::TypeRegistry& types) {
  // The types go in as template arguments, so one added here needs its header included above as
  // well.
  types.Add<StorageManager, StorageController, Storage, LimitedStorage, PlayerBag, Trashcan>();
  types.Add<DigytalItemStorage, DigytalItemStorageOccupiedBitcoinsVisual, ItemStorage, RobbedItemsStorage>();
}

}  // namespace pelmora

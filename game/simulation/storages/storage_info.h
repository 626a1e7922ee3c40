#pragma once

#include "game/simulation/items/item_info.h"
#include "game/simulation/storages/player_license_type.h"

namespace pelmora {

/// What a storage holds and who serves it, as the designer describes it.
struct StorageInfo {
  Asset<ItemInfo> itemInfo;
  bool OnlyPlayer = false;  ///< Workers leave it alone.
  PlayerLicenseType playerLicenseType = PlayerLicenseType::None;

  BIND_FIELDS(itemInfo, OnlyPlayer, playerLicenseType)
};

}  // namespace pelmora

#pragma once

#include "engine/text/localized_string.h"
#include "framework/prices/product_cost.h"
#include "framework/vocabulary.h"
#include "online/server/brand_powers.h"

namespace engine {
class Sprite;
}

namespace pelmora {

/// One brand-coin power as the account last told it.
struct VantrelPowerData {
  pelmora::VanrelPowerType VanrelPowerType = pelmora::VanrelPowerType::ManaCapacity;
  int levelIndex = 0;
  int64_t currentAmount = 0;
  CostType costType = CostType::Free;
  int64_t upgradePrice = 0;  ///< 0 or less: the top level.
};

/// How a power is shown: its picture, name and description.
struct VantrelPowerInfo {
  pelmora::VanrelPowerType VanrelPowerType = pelmora::VanrelPowerType::ManaCapacity;
  Asset<engine::Sprite> Icon;
  engine::LocalizedString Name;
  engine::LocalizedString Description;

  BIND_FIELDS(VanrelPowerType, Icon, Name, Description)
};

/// The designer's list of how the three powers are shown.
struct VantrelPowerSettings {
  std::vector<VantrelPowerInfo> VantrelPowerInfos;

  BIND_FIELDS(VantrelPowerInfos)
};

/// The brand coins that one coin item yields in the city at that position of the progress record's list. Reckoned in
/// 64 bits and kept within a 32-bit count, so that neither a large bonus nor a far city wraps.
int64_t YieldPerItem(int64_t pointsPerCrypto, int mapPointsPerCryptoBonus, int cityIndex);

}  // namespace pelmora

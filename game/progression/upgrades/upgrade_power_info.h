#pragma once

#include <vector>

#include "framework/prices/product_cost.h"
#include "framework/progress/upgrade_level.h"

namespace pelmora {

/// One level of a power.
struct UpgradeLevelInfo {
  float Amount = 0;
  ProductCost productCost;  ///< Of going on to the next level.

  BIND_FIELDS(Amount, productCost)
};

/// A city's table for one power, from level 0 up.
struct UpgradePowerInfo {
  UpgradeType upgradeType = UpgradeType::None;
  std::vector<UpgradeLevelInfo> UpgradeLevelInfos;

  BIND_FIELDS(upgradeType, UpgradeLevelInfos)
};

}  // namespace pelmora

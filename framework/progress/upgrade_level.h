#pragma once

#include "engine/core/fields.h"

namespace pelmora {

/// The powers that can be upgraded in each city.
enum class UpgradeType { None, PlayerSpeed, PlayerCapacity, Profit, WorkerSpeed, WorkerCapacity, WorkerCount };

/// How far one power has been upgraded, as it is saved.
struct UpgradeLevel {
  UpgradeType upgradeType = UpgradeType::None;
  int level = 0;

  BIND_FIELDS(upgradeType, level)
};

}  // namespace pelmora

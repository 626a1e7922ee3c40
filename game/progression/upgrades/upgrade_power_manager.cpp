/*
 * Looks up power amounts and prices by pairing each power's saved level with the city's table for
 * it. Levels are copied from the loaded game data on waking, while the tables come in separately
 * through SetData. Reads and upgrades both go through Record for the level and Table for the rows,
 * so a power missing from the save starts at level 0, but one missing from the tables throws.
 */
#include "game/progression/upgrades/upgrade_power_manager.h"

#include <algorithm>

#include "framework/progress/game_data_loader.h"

namespace pelmora {

void UpgradePowerManager::OnWake() {
  upgradeLevels = GameDataLoader::current->GetData()->upgradeLevels;
  OnSetPower.Raise();
}

float UpgradePowerManager::GetUpgradePower(UpgradeType upgradeType) {
  if (upgradeInfos.empty()) return 0;
  const std::vector<UpgradeLevelInfo>& table = Table(upgradeType);
  // A saved level outside the table is read as its nearest end: with 5 rows, level 7 gives row 4,
  // and level -1 gives row 0.
  return table[std::clamp(Record(upgradeType).level, 0, Count(table) - 1)].Amount;
}

Asset<UpgradePowerInfo> UpgradePowerManager::GetUpgradeInfo(UpgradeType upgradeType) const {
  for (const Asset<UpgradePowerInfo> info : upgradeInfos) {
    if (info->upgradeType == upgradeType) return info;
  }
  return nullptr;
}

std::optional<ProductCost> UpgradePowerManager::NextLevelCost(UpgradeType upgradeType) {
  const std::vector<UpgradeLevelInfo>& table = Table(upgradeType);
  const int level = std::max(Record(upgradeType).level, 0);
  // The last row's own cost is never asked for: with 5 rows, levels 0 to 3 have a price and level
  // 4 has none.
  if (level >= Count(table) - 1) return std::nullopt;
  return table[level].productCost;
}

void UpgradePowerManager::UpgradePower(UpgradeType upgradeType) {
  int& level = Record(upgradeType).level;
  level = std::clamp(SaturatingAdd(level, 1), 0, Count(Table(upgradeType)) - 1);
  // Raised after the level is written, so listeners that ask for the power already get the new
  // amount.
  OnUpgradePower.Raise();
  // Saved with what paid for it, at once: gems that the server has taken are not given back by a crash.
  if (GameDataLoader::current) GameDataLoader::current->SaveData();
}

// The reference points into the vector, so it holds only until another power's record is added.
UpgradeLevel& UpgradePowerManager::Record(UpgradeType upgradeType) {
  const auto found = std::ranges::find(upgradeLevels, upgradeType, &UpgradeLevel::upgradeType);
  return found != upgradeLevels.end() ? *found : upgradeLevels.emplace_back(UpgradeLevel{upgradeType, 0});
}

const std::vector<UpgradeLevelInfo>& UpgradePowerManager::Table(UpgradeType upgradeType) const {
  const Asset<UpgradePowerInfo> info = GetUpgradeInfo(upgradeType);
  if (!info || info->UpgradeLevelInfos.empty()) {
    throw InvalidOperation(fmt::format("the city has no upgrade levels for {}", EnumName(upgradeType)));
  }
  return info->UpgradeLevelInfos;
}

}  // namespace pelmora

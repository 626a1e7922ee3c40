#pragma once

#include <optional>

#include "framework/vocabulary.h"
#include "game/progression/upgrades/upgrade_power_info.h"

namespace pelmora {

/// Keeps the active city's power levels and answers what they amount to. It wakes after the GameDataLoader, and has
/// no tables until the city wakes: until then every power is 0.
class UpgradePowerManager : public Component {
 public:
  /// Without the bonus of the player's skin. Throws when the city's tables lack the power.
  float GetUpgradePower(UpgradeType upgradeType);

  /// Empty when the city has no table for the power.
  Asset<UpgradePowerInfo> GetUpgradeInfo(UpgradeType upgradeType) const;

  UpgradeLevel GetUpgradeLevel(UpgradeType upgradeType) { return Record(upgradeType); }
  std::vector<UpgradeLevel> GetUpgradeLevels() const { return upgradeLevels; }

  /// How many levels the city's table gives the power, the first included.
  int LevelCount(UpgradeType upgradeType) const { return Count(Table(upgradeType)); }

  /// None at the highest level.
  std::optional<ProductCost> NextLevelCost(UpgradeType upgradeType);

  /// One level up, as far as the table goes. Paying for it is the caller's business.
  void UpgradePower(UpgradeType upgradeType);

  void SetData(std::vector<Asset<UpgradePowerInfo>> tables) { upgradeInfos = std::move(tables); }

  std::vector<Asset<UpgradePowerInfo>> upgradeInfos;

  Event<> OnUpgradePower;
  Event<> OnSetPower;  ///< The saved levels have been taken over.

 private:
  void OnWake() override;

  /// Made at level 0 when there is none.
  UpgradeLevel& Record(UpgradeType upgradeType);
  const std::vector<UpgradeLevelInfo>& Table(UpgradeType upgradeType) const;

  std::vector<UpgradeLevel> upgradeLevels;
};

}  // namespace pelmora

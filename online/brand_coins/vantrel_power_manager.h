#pragma once

#include "framework/timing/time_counter_system.h"
#include "framework/vocabulary.h"
#include "online/brand_coins/vantrel_power_data.h"

namespace pelmora {

class ServerManager;
struct PlayerServerData;
class VantoCoinGuideDialog;

/// Turns the server account's brand-coin powers into three records, predicts the refill of the points pool once a
/// second between answers, and asks the server to upgrade a power.
class VantrelPowerManager : public Component {
 public:
  /// The first record of that type; an empty one, with an error in the log, when the account has not loaded.
  VantrelPowerData GetVantrelPowerData(VanrelPowerType type) const;
  /// Null when the settings do not show that power.
  const VantrelPowerInfo* GetVantrelPowerInfo(VanrelPowerType type) const;
  /// Brand coins that one coin item yields in the city at that position of the progress record's list.
  int64_t ScorePerCrypto(int index) const;
  /// Paid with `costType`: a want of it opens the not-enough dialog, whose choice runs `onEnoughItem`.
  void UpgradeVantrelPower(VanrelPowerType type, CostType costType, Callback<> onEnoughItem, Callback<> onSuccess);
  void CheckForAddMana();
  /// One refill step; false once the pool is full.
  bool AddMana();
  void OnClickOpenGuideDialog();

  int64_t CurrentVantrelScore() const;
  int64_t CurrentManaAmount() const;
  bool ManaIsFull() const;

  Event<int64_t> OnUpdateManaAmount;  ///< The new fill, after each refill step and each data load.
  int CityIndex = 0;                  ///< The active city's position in the progress record's list.

 private:
  void OnWake() override;
  void OnDestroy() override { timeCounterSystem.Stop(); }
  void OnPlayerDataLoaded();
  void OnChangeTime(int64_t time);
  PlayerServerData& Account() const;

  Asset<VantrelPowerSettings> vantrelPowerSettings;
  Ref<VantoCoinGuideDialog> vantoCoinGuideDialog;
  TimeCounterSystem timeCounterSystem;
  std::vector<VantrelPowerData> vantrelPowerData;
  Ref<ServerManager> serverManager;

  BIND_FIELDS(vantrelPowerSettings, vantoCoinGuideDialog)
  BIND_METHODS(OnClickOpenGuideDialog)
};

}  // namespace pelmora

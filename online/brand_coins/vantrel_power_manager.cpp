/*
 * Keeps the brand-coin powers in step with the server account and runs the points refill on the
 * client. Each data load rebuilds the records, makes sure the stopwatch is running and announces
 * the fill. Each tick then adds to the fill in the shared account object itself, until the pool is
 * full and the stopwatch stops. A successful upgrade starts it again, and refusals are turned into
 * a toast or a dialog.
 */
#include "online/brand_coins/vantrel_power_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "framework/toasts/toast_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "online/brand_coins/vanto_coin_guide_dialog.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

// Refusal codes of the upgrade request, told apart in UpgradeVantrelPower; another code shows
// nothing there.
constexpr int kTopLevel = 5;
constexpr int kNotEnough = 6;

VantrelPowerData MakeRecord(VanrelPowerType type, int level, int64_t amount, const PriceResult& next) {
  // The cost type stays Free unless the server's type string matches one of the two below.
  VantrelPowerData record{type, level, amount, CostType::Free, next.price};
  if (next.type == "money") record.costType = CostType::Money;
  if (next.type == "starCoin") record.costType = CostType::VantrelCoin;
  return record;
}

}  // namespace

void VantrelPowerManager::OnWake() {
  const GameData& record = GameDataLoader::Record();
  if (const auto current = GameDataLoader::current ? GameDataLoader::current->currentMapData : nullptr) {
    const auto found = std::ranges::find_if(record.mapData, [&](const auto& city) { return city->id == current->id; });
    // The index stays 0 when there is no current map or its id is not in the list, and
    // YieldPerItem then adds no city bonus.
    if (found != record.mapData.end()) CityIndex = static_cast<int>(found - record.mapData.begin());
  }
  serverManager = Locate<ServerManager>();
  serverManager->OnPlayerDataLoaded.Add(this, &VantrelPowerManager::OnPlayerDataLoaded);
  timeCounterSystem.OnTimeChange.Add(this, &VantrelPowerManager::OnChangeTime);
  // Called once by hand, so the records exist before the next load event.
  OnPlayerDataLoaded();
}

PlayerServerData& VantrelPowerManager::Account() const { return *ServerManager::PlayerServerData; }

void VantrelPowerManager::OnPlayerDataLoaded() {
  const PlayerServerData& account = Account();
  // The records are replaced before the event below, because its listeners read the capacity back
  // through GetVantrelPowerData.
  vantrelPowerData = {
      MakeRecord(VanrelPowerType::Score, account.pointsPerCryptoLv, account.pointsPerCrypto,
                 account.nextPointsPerCryptoPrice),
      MakeRecord(VanrelPowerType::ManaCapacity, account.pointsCapacityLv, account.pointsCapacity,
                 account.nextPointsCapacityPrice),
      MakeRecord(VanrelPowerType::MamaFillingAmount, account.pointsFillSpeedLv, account.pointsFillSpeed,
                 account.nextPointsFillSpeedPrice),
  };
  CheckForAddMana();
  OnUpdateManaAmount.Raise(account.currentPointsFill);
}

VantrelPowerData VantrelPowerManager::GetVantrelPowerData(VanrelPowerType type) const {
  const auto found = std::ranges::find(vantrelPowerData, type, &VantrelPowerData::VanrelPowerType);
  if (found != vantrelPowerData.end()) return *found;
  engine::log::Error("vantrelPowerData not loaded");
  return {};
}

// The pointer leads into the settings asset, so it is good only while that list stays loaded and
// unchanged.
const VantrelPowerInfo* VantrelPowerManager::GetVantrelPowerInfo(VanrelPowerType type) const {
  if (!vantrelPowerSettings) return nullptr;
  const auto& infos = vantrelPowerSettings->VantrelPowerInfos;
  const auto found = std::ranges::find(infos, type, &VantrelPowerInfo::VanrelPowerType);
  return found == infos.end() ? nullptr : &*found;
}

int64_t VantrelPowerManager::ScorePerCrypto(int index) const {
  return YieldPerItem(Account().pointsPerCrypto, Account().mapPointsPerCryptoBonus, index);
}

int64_t VantrelPowerManager::CurrentVantrelScore() const { return Account().starCoins; }
int64_t VantrelPowerManager::CurrentManaAmount() const { return Account().currentPointsFill; }
bool VantrelPowerManager::ManaIsFull() const { return Account().currentPointsFill >= Account().pointsCapacity; }

void VantrelPowerManager::CheckForAddMana() {
  // A running stopwatch is left alone; restarting it on every data load would put off the next
  // tick.
  if (!timeCounterSystem.IsActive()) timeCounterSystem.Stopwatch(0, 1);
}

void VantrelPowerManager::OnChangeTime(int64_t /*time*/) {
  if (!AddMana()) timeCounterSystem.Stop();
}

// With a fill of 95, a step of 10 and a capacity of 100, the sum 105 is cut to 100 and true is
// returned. The next tick finds the pool full, returns false without raising the event, and
// OnChangeTime stops the stopwatch.
bool VantrelPowerManager::AddMana() {
  PlayerServerData& account = Account();
  if (account.currentPointsFill >= account.pointsCapacity) return false;
  const int64_t sum =
      SaturatingAdd(account.currentPointsFill, GetVantrelPowerData(VanrelPowerType::MamaFillingAmount).currentAmount);
  const auto capacity = static_cast<float>(GetVantrelPowerData(VanrelPowerType::ManaCapacity).currentAmount);
  // The fill is kept as the single-precision figure that the pool has always shown.
  const float fill = sum < 0 ? 0.0f : std::min(static_cast<float>(sum), capacity);
  account.currentPointsFill = Saturate<int64_t>(fill);
  OnUpdateManaAmount.Raise(account.currentPointsFill);
  return true;
}

void VantrelPowerManager::UpgradeVantrelPower(VanrelPowerType type, CostType costType, Callback<> onEnoughItem,
                                              Callback<> onSuccess) {
  const Callback<> succeed{this, [this, onSuccess] {
                             // The caller's callback runs first. The refill is then checked,
                             // because a larger capacity can leave room in a pool that was full
                             // and whose stopwatch had stopped.
                             onSuccess();
                             CheckForAddMana();
                           }};
  const Callback<int> refused{this, [costType, onEnoughItem](int code) {
                                if (code == kTopLevel)
                                  ToastManager::instance->PlayToast(ToastTextType::BoosterIsMaxLevel);
                                if (code == kNotEnough) Locate<NotEnoughItem_Dialog>()->Open(costType, onEnoughItem);
                              }};
  serverManager->UpgradeVantrelPower(type, succeed, refused, {});
}

void VantrelPowerManager::OnClickOpenGuideDialog() { vantoCoinGuideDialog->OpenDialog(); }

}  // namespace pelmora

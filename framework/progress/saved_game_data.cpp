#include "framework/progress/saved_game_data.h"

#include "framework/saves/save_manager.h"
#include "framework/vocabulary.h"

namespace pelmora {
namespace {

/// Far above any storage's capacity. Each coin comes back as an object, so a wild count would exhaust the memory.
constexpr int kMostStoredCoins = 1000;

void MendCounts(MapData& city) {
  const auto mend = [&](auto& count, std::string_view name) {
    if (count >= 0) return;
    log::Warning("The save of city {} has {} = {}; taking 0", city.id, name, count);
    count = 0;
  };
  mend(city.playerLevel, "playerLevel");
  mend(city.playerXp, "playerXp");
  mend(city.buildingCompletedCount, "buildingCompletedCount");
  mend(city.buildingRemainingMoneyCount, "buildingRemainingMoneyCount");
  for (UpgradeLevel& upgrade : city.upgradeLevels) mend(upgrade.level, "an upgrade's level");
  for (BuildingData& building : city.buildingData) {
    mend(building.amountOfMoney, "amountOfMoney");
    mend(building.amountOfBitcoin, "amountOfBitcoin");
    if (building.amountOfBitcoin > kMostStoredCoins) {
      log::Warning("The save of city {} has amountOfBitcoin = {}; taking {}", city.id, building.amountOfBitcoin,
                   kMostStoredCoins);
      building.amountOfBitcoin = kMostStoredCoins;
    }
  }
}

}  // namespace

GameData LoadGameData(int firstCityId, bool& startedAnew) {
  const GameData fresh{.activeCityId = firstCityId, .mapData = {}};
  bool mended = false;
  GameData record = SaveManager::Load(SaveManager::GameData, fresh, mended);
  if (std::erase(record.mapData, nullptr) > 0) log::Warning("The save has an empty entry for a city; dropping it");
  for (const auto& city : record.mapData) MendCounts(*city);
  startedAnew = mended && record.mapData.empty();
  return record;
}

}  // namespace pelmora

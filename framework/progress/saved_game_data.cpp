#include "framework/progress/saved_game_data.h"

#include <algorithm>
#include <limits>

#include "framework/saves/save_manager.h"
#include "framework/vocabulary.h"

namespace pelmora {
namespace {

/// Far above any storage's capacity. Each coin comes back as an object, so a wild count would exhaust the memory.
constexpr int kMostStoredCoins = 1000;

/// Brings what a sound game cannot have written into range: no count below none, no more coins than could be shown.
void MendCounts(MapData& city, const std::string& place, platform::Mends& mends) {
  const auto mend = [&](auto& count, const std::string& name, auto nearest) {
    if (count >= 0 && count <= nearest) return;
    count = static_cast<std::remove_reference_t<decltype(count)>>(count < 0 ? 0 : nearest);
    mends.Add(place + "." + name, platform::Taken::Nearest);
  };
  constexpr int64_t kAny = std::numeric_limits<int64_t>::max();
  mend(city.playerLevel, "playerLevel", kAny);
  mend(city.playerXp, "playerXp", kAny);
  mend(city.buildingCompletedCount, "buildingCompletedCount", kAny);
  mend(city.buildingRemainingMoneyCount, "buildingRemainingMoneyCount", kAny);
  for (size_t i = 0; i < city.upgradeLevels.size(); ++i) {
    mend(city.upgradeLevels[i].level, fmt::format("upgradeLevels.{}.level", i), kAny);
  }
  for (size_t i = 0; i < city.buildingData.size(); ++i) {
    BuildingData& building = city.buildingData[i];
    const std::string inner = fmt::format("buildingData.{}.", i);
    mend(building.amountOfMoney, inner + "amountOfMoney", kAny);
    mend(building.amountOfBitcoin, inner + "amountOfBitcoin", kMostStoredCoins);
  }
}

void BringIntoRange(GameData& record, platform::Mends& mends) {
  for (size_t i = 0; i < record.mapData.size(); ++i) {
    if (record.mapData[i]) MendCounts(*record.mapData[i], fmt::format("mapData.{}", i), mends);
  }
  // An empty entry holds no city's progress.
  for (size_t i = record.mapData.size(); i-- > 0;) {
    if (!record.mapData[i]) mends.Add(fmt::format("mapData.{}", i), platform::Taken::Dropped);
  }
  std::erase(record.mapData, nullptr);
}

/// The cities that a stored record holds, or -1 when what should list them is no list.
int StoredCities(const platform::Json* stored) {
  const platform::Json* cities = stored ? stored->Find("mapData") : nullptr;
  if (!cities || cities->IsNull()) return 0;
  const auto* entries = cities->As<platform::Json::Array>();
  if (!entries) return -1;
  return static_cast<int>(std::ranges::count_if(*entries, [](const platform::Json& city) { return !city.IsNull(); }));
}

}  // namespace

GameData LoadGameData(int firstCityId, ProgressUnread& unread) {
  const GameData fresh{.activeCityId = firstCityId, .mapData = {}};
  const int stored = StoredCities(SaveManager::Stored(SaveManager::GameData));
  platform::Mends mends(SaveManager::kPlacesNamed);
  GameData record = SaveManager::Load(SaveManager::GameData, fresh, mends, BringIntoRange);
  // A city of which nothing could be read is dropped, and begins anew when it is next played.
  const bool lost = !mends.Empty() && (stored < 0 || std::cmp_less(record.mapData.size(), stored));
  unread = mends.NothingRead() || (lost && record.mapData.empty()) ? ProgressUnread::Progress
           : lost                                                  ? ProgressUnread::City
                                                                   : ProgressUnread::None;
  return record;
}

}  // namespace pelmora

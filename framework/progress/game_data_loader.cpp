/*
 * The record of all cities is loaded on first use and held per game, while the current loader
 * holds a shared pointer to the active city's entry in it. Play changes that entry in memory.
 * SaveData gathers the rest from the scene's managers, at intervals from OnFrame, and writes the
 * record together with the properties. Initialize must run before the entry is used, and SetData
 * drops the record so that the next access loads it again.
 */
#include "framework/progress/game_data_loader.h"

#include <algorithm>
#include <optional>

#include "framework/device/analytics_manager.h"
#include "framework/progress/properties_manager.h"
#include "framework/progress/saved_game_data.h"
#include "framework/registry/service_locator.h"
#include "framework/registry/singleton.h"
#include "framework/saves/save_manager.h"
#include "framework/toasts/device_notices.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/storages/item_storage.h"
#include "online/server/server_connection.h"

namespace pelmora {
namespace {

constexpr double kSecondsBetweenSaves = 60;

PerGame<std::optional<GameData>> gameData;
/// What of the record that was loaded began anew, of which the player has not been told.
PerGame<ProgressUnread> progressUnread;

int FirstCityId() {
  const Ref<CityManager> cities = TryLocate<CityManager>();
  return cities ? cities->CityInfos.front()->Id : 0;
}

// The pointer leads into the vector and goes stale when a city is added, so look the city up again
// after that.
std::shared_ptr<MapData>* FindCity(GameData& record, int id) {
  const auto entry = std::ranges::find(record.mapData, id, &MapData::id);
  return entry == record.mapData.end() ? nullptr : &*entry;
}

}  // namespace

GameData& GameDataLoader::Record() {
  // The load also notes in progressUnread what could not be read; Initialize tells the player
  // later, once the loader is awake.
  if (!*gameData) *gameData = LoadGameData(FirstCityId(), *progressUnread);
  return **gameData;
}

void GameDataLoader::SetData() {
  gameData->reset();
  // The loader still points to a city of the dropped record. Clearing the flag keeps SaveData from
  // running until Initialize has fetched the city anew.
  if (current) current->loaded = false;
}

void GameDataLoader::OnWake() {
  const Ref<BuildingPlaceManager> steps = Locate<BuildingPlaceManager>();
  BecomeSingleton(current, *this);
  // The calls go to current, not to this: if another instance already holds the place, it is the
  // one that must take up the active city and listen to this scene's steps.
  current->Initialize();
  steps->OnBuildingPlacePurchased.Add(current.Get(), &GameDataLoader::OnPurchaseBuilding);
}

void GameDataLoader::Initialize() {
  loaded = true;
  // This must come before GetData, which would otherwise add an entry for a city that the game
  // does not have.
  if (!Locate<CityManager>()->GetCityInfo(ActiveCityId())) {
    SaveManager::TellMended(SaveManager::GameData, "activeCityId", platform::Taken::Default);
    SetActiveCityId(FirstCityId());
  }
  currentMapData = GetData();
  if (!SaveManager::Load(SaveManager::ConvertedGameData, false)) ConvertOlderSave();
  // The exchange resets the note, so a later Initialize does not tell the player again.
  switch (std::exchange(*progressUnread, ProgressUnread::None)) {
    case ProgressUnread::None: break;
    case ProgressUnread::City: DeviceNotices::TellOfUnreadableCity(); break;
    case ProgressUnread::Progress: DeviceNotices::TellOfUnreadableProgress(); break;
  }
}

std::shared_ptr<MapData> GameDataLoader::GetData() {
  CheckGameData();
  return *FindCity(Record(), ActiveCityId());
}

void GameDataLoader::CheckGameData() {
  if (FindCity(Record(), ActiveCityId())) return;
  // A city gets its entry, and its start is reported to the analytics, only the first time it is
  // active.
  Record().mapData.emplace_back(std::make_shared<MapData>())->id = ActiveCityId();
  AnalyticsManager::instance->StartLevel(0);
}

// Older saves kept only the experience. The converted record goes with the mark: a crash between the two would leave
// a player with no steps for good.
void GameDataLoader::ConvertOlderSave() {
  for (const auto& city : Record().mapData) {
    // Cities that already count steps are left alone. The division drops a begun step: experience
    // worth three and a half steps gives 3.
    if (city->buildingCompletedCount > 0) continue;
    city->buildingCompletedCount = city->playerXp / BuildingPlaceManager::kXpForStep;
  }
  SaveManager::SaveTogether([this] {
    // This sets goNewMap, so it must come before the record is saved.
    if (currentMapData->mapCompleted) CanGoNewMap();
    SaveManager::Save(SaveManager::GameData, Record());
    SaveManager::Save(SaveManager::ConvertedGameData, true);
  });
}

void GameDataLoader::OnFrame() {
  timer += Time().Delta();
  if (timer < kSecondsBetweenSaves) return;
  timer = 0;
  SaveData();
}

// The steps' manager saves when the purchase is whole, with its experience.
void GameDataLoader::OnPurchaseBuilding() { ++currentMapData->buildingCompletedCount; }

void GameDataLoader::SaveData() {
  if (!loaded) return;
  const Ref<BuildingPlaceManager> steps = TryLocate<BuildingPlaceManager>();
  // Until the buildings have taken up their saved data, the scene holds starting values, and
  // saving them would overwrite the player's progress.
  if (!steps || !steps->BuildingDataLoaded()) return;

  MapData& city = *currentMapData;
  // Once the steps have ended there is no open step to read, and the amount already in the record
  // stays.
  if (!steps->EndBuildingPlace()) {
    city.buildingRemainingMoneyCount = steps->CurrentBuildingPlaceInfo().buildingPlace->CurrentMoneyCount;
  }
  city.upgradeLevels = Locate<UpgradePowerManager>()->GetUpgradeLevels();
  const Ref<PlayerLevelManager> levels = Locate<PlayerLevelManager>();
  city.playerLevel = levels->GetPlayerLevel();
  city.playerXp = levels->PLayerXp;
  for (const Ref<BuildingPlaceController>& building : steps->BuildingPlaceControllers()) building->SaveData();
  // Raised before the write, so that what listeners change in the record is still saved with it.
  OnSaving.Raise();

  // The record and the properties are written as one, so that the stored money and what it has
  // paid for stay in step.
  SaveManager::SaveTogether([] {
    SaveManager::Save(SaveManager::GameData, Record());
    Locate<PropertiesManager>()->WriteToStore();
    // The coins mined since the last upload: a crash would otherwise take the server's count back to it.
    ServerConnection::GetCryptoEarned();
  });
}

std::string GameDataLoader::CurrentCityPlace() const {
  const auto& cities = Record().mapData;
  // The place is the index in the record, not the city's id: the second city entered gives
  // "mapData.1".
  return fmt::format("mapData.{}", std::distance(cities.begin(), std::ranges::find(cities, currentMapData)));
}

// Appends without looking for an entry with the same id, so call it once for a building that has
// none. The index returned stays valid as the list grows, which a reference would not: with two
// entries present, the new one is 2.
int GameDataLoader::SetBuildingData(const BuildingPlaceController& building) {
  currentMapData->buildingData.emplace_back().buildingId = building.Id;
  return Count(currentMapData->buildingData) - 1;
}

// A null part leaves its field as it was kept, so a building without a pile or storage can pass
// null. The reference returned holds until SetBuildingData next adds an entry.
BuildingData& GameDataLoader::ChangeBuildingData(int index, const BuildingSkinController* skins,
                                                 const MoneyPlaceController* pile, const ItemStorage* coins) {
  BuildingData& entry = At(currentMapData->buildingData, index);
  if (pile) entry.amountOfMoney = pile->MoneyCount;
  if (coins) entry.amountOfBitcoin = coins->storage->TotalItemCount();
  if (skins) entry.listBuildingSkins = skins->BuildingSkinsArray();
  return entry;
}

void GameDataLoader::CompleteCity() {
  // The exchange sets the flag and tells whether it was set already, so repeated calls raise the
  // event once.
  if (std::exchange(currentMapData->mapCompleted, true)) return;
  // The way to the next city is opened first, so listeners of OnCityCompleted find goNewMap
  // already set.
  CanGoNewMap();
  OnCityCompleted.Raise();
}

void GameDataLoader::CanGoNewMap() {
  if (std::exchange(currentMapData->goNewMap, true)) return;
  SaveManager::Save(SaveManager::UnLockNewCity, true);
  OnCanGoNewMap.Raise();
}

}  // namespace pelmora

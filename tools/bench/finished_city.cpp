#include "tools/bench/finished_city.h"

#include <fmt/core.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/data/scenes.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/map/province_data.h"
#include "game/progression/tutorial/tutorial_info.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/player/player.h"
#include "tools/bench/frame_costs.h"
#include "tools/drive/driver.h"
#include "tools/drive/start_up.h"
#include "tools/drive/walker.h"

namespace bench {
namespace {

using namespace pelmora;

constexpr const char* kGameScene = "GamePlay 1";
constexpr int kLongestLoadFrames = 1800;

bool Stands(int id) {
  return TryLocate<Player>() && GameDataLoader::current && GameDataLoader::current->currentMapData &&
         GameDataLoader::current->currentMapData->id == id;
}

/// Loads the game scene again with that city active, as travelling does behind the map's loading page.
void Enter(drive::Driver& driver, int id) {
  GameDataLoader::SetActiveCityId(id);
  engine::Service<engine::Scenes>().Load(kGameScene);
  for (int frame = 0; frame < kLongestLoadFrames; ++frame) {
    driver.RunFrame();
    if (Stands(id)) return drive::WaitUntilFree(driver);
  }
  throw engine::InvalidOperation(fmt::format("city {} did not load", id));
}

/// What the standing city's last step leaves in its record, with all that money can buy.
void Finish(int id) {
  MapData& city = *GameDataLoader::current->currentMapData;
  city.buildingCompletedCount = Count(Locate<BuildingPlaceManager>()->BuildingPlaceInfos());
  city.buildingRemainingMoneyCount = 0;
  city.setFirstMoney = city.mapCompleted = city.goNewMap = city.extraWorker = true;

  // The record takes the powers from the manager as the city is left.
  const Ref<UpgradePowerManager> powers = Locate<UpgradePowerManager>();
  for (const Asset<UpgradePowerInfo>& power : powers->upgradeInfos) {
    while (powers->NextLevelCost(power->upgradeType)) powers->UpgradePower(power->upgradeType);
  }

  auto tutorials = SaveManager::Load(SaveManager::TutorialData, TutorialsData{});
  tutorials.tutorialData[id].tutorialCompleted = true;
  auto provinces = SaveManager::Load(SaveManager::ProvincesData, std::vector<ProvinceData>{});
  if (std::ranges::find(provinces, id, &ProvinceData::id) == provinces.end()) provinces.push_back({id});
  SaveManager::SaveTogether([&] {
    SaveManager::Save(SaveManager::TutorialData, tutorials);
    SaveManager::Save(SaveManager::ProvincesData, provinces);
  });
}

pelmora::GameOptions GameOptionsFor(const FinishedGame::Options& options, const std::string& dataDir) {
  pelmora::GameOptions game;
  game.device.dataDir = dataDir;
  game.world.seed = options.seed;
  game.width = options.width;
  game.height = options.height;
  return game;
}

int CityIndex(int asked, int count) {
  const int index = asked < 0 ? count + asked : asked;
  if (index < 0 || index >= count) throw engine::InvalidOperation(fmt::format("there is no city {}", asked));
  return index;
}

/// Answers the city's index.
int MakeFinishedSave(const FinishedGame::Options& options, const std::string& dataDir) {
  drive::Driver driver(GameOptionsFor(options, dataDir));
  drive::EnterGame(driver, engine::Locale::en);
  const int index = CityIndex(options.city, Count(Locate<CityManager>()->CityInfos));
  FinishCities(driver, index);
  driver.Quit();
  return index;
}

}  // namespace

void FinishCities(drive::Driver& driver, int index) {
  std::vector<int> ids;  // The manager goes with each load.
  for (const Asset<CityInfo>& city : Locate<CityManager>()->CityInfos) ids.push_back(city->Id);
  if (index < 0 || index >= Count(ids)) throw engine::InvalidOperation(fmt::format("there is no city {}", index));
  for (const int id : std::span(ids).first(static_cast<size_t>(index) + 1)) {
    if (!Stands(id)) Enter(driver, id);
    Finish(id);
  }
  Enter(driver, ids[index]);  // Leaving saves the last city's record, and the load replays it.
  GameDataLoader::current->SaveData();
}

DataFolder::DataFolder(const std::string& given) : path(given) {
  if (!path.empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder could be made for the saves");
  path = made = pattern;
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  if (!made.empty()) std::filesystem::remove_all(made, ignored);
}

FinishedGame::FinishedGame(const Options& options)
    : folder(options.dataDir), city(MakeFinishedSave(options, folder.Path())) {
  driver.emplace(GameOptionsFor(options, folder.Path()));
  // The game scene loads at the end of a frame of the start-up: that frame's processor time is the load's.
  const auto ordinary = std::exchange(driver->runWorldFrame, [this](engine::World& world) {
    const std::string before = world.Service<engine::Scenes>().CurrentName();
    const double start = OwnMicroseconds();
    world.RunFrame();
    if (world.Service<engine::Scenes>().CurrentName() != before) loadMicroseconds = OwnMicroseconds() - start;
  });
  drive::EnterGame(*driver, engine::Locale::en);
  driver->runWorldFrame = ordinary;
  if (!GameDataLoader::current->currentMapData->mapCompleted) {
    throw engine::InvalidOperation("the game did not start in the finished city");
  }
}

}  // namespace bench

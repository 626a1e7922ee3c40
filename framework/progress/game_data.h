#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "framework/progress/upgrade_level.h"

// The names of these fields are the save's format.
namespace pelmora {

/// What is kept of one skin of a building.
struct BuildingSkin {
  int id = 0;
  bool active = false;     ///< It is the one shown.
  bool purchased = false;  ///< It has been bought or chosen before.

  BIND_FIELDS(id, active, purchased)
};

/// The skins of one building level, in the catalogue's order.
struct BuildingSkins {
  std::vector<BuildingSkin> buildingSkins;

  BIND_FIELDS(buildingSkins)
};

/// What is kept of one building, bought or not. Its level follows from the steps bought.
struct BuildingData {
  int buildingId = 0;
  int amountOfMoney = 0;    ///< In its pile.
  int amountOfBitcoin = 0;  ///< Coin items in its storage.
  std::vector<BuildingSkins> listBuildingSkins;

  BIND_FIELDS(buildingId, amountOfMoney, amountOfBitcoin, listBuildingSkins)
};

/// The progress in one city.
struct MapData {
  int id = 0;
  bool setFirstMoney = false;  ///< The starting money has been granted.
  bool mapCompleted = false;   ///< Every step is bought.
  bool goNewMap = false;       ///< The next city can be reached from this one.
  bool extraWorker = false;
  int playerLevel = 0;
  int playerXp = 0;
  int buildingCompletedCount = 0;           ///< Steps bought.
  int64_t buildingRemainingMoneyCount = 0;  ///< Already paid into the open step.
  std::vector<UpgradeLevel> upgradeLevels;
  std::vector<BuildingData> buildingData;
  std::vector<int> levelRewardsOwed;  ///< The level indices reached whose rewards have not been claimed, oldest first.

  BIND_FIELDS(id, setFirstMoney, mapCompleted, goNewMap, extraWorker, playerLevel, playerXp, buildingCompletedCount,
              buildingRemainingMoneyCount, upgradeLevels, buildingData, levelRewardsOwed)
};

/// The saved progress of every city.
struct GameData {
  int activeCityId = 0;
  std::vector<std::shared_ptr<MapData>> mapData;  ///< In the order in which the cities were first entered.

  BIND_FIELDS(activeCityId, mapData)
};

}  // namespace pelmora

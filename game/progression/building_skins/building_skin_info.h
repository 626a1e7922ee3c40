#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Sprite;
}

namespace pelmora {

/// The bonus lines that a skin's row can show.
enum class SkinPowerType { Worker, Speed, Profit, Capacity };

/// One look of a building, and what it adds to the building's figures. A bonus below 0 counts as none.
struct BuildingSkinInfo {
  int Id = -1;         ///< Keys the save; unique within the building.
  bool Epic = false;   ///< It must be bought.
  int CostAmount = 0;  ///< In brand coins.
  OptionalAsset<engine::Sprite> Icon;
  std::vector<SkinPowerType> SkinPowerTypes;
  float Time = 0;    ///< The share of the work time saved.
  float Profit = 0;  ///< The share of the money added.
  int Capacity = 0;

  BIND_FIELDS(Id, Epic, CostAmount, Icon, SkinPowerTypes, Time, Profit, Capacity)
};

}  // namespace pelmora

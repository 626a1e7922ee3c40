#include "game/progression/level/player_level_manager.h"

#include <algorithm>

namespace pelmora {

int PlayerLevelManager::GetPlayerLevel() const {
  const auto isReached = [this](int threshold) { return PLayerXp >= threshold; };
  return static_cast<int>(std::ranges::count_if(playerLevelInfo->XpRequired, isReached));
}

}  // namespace pelmora

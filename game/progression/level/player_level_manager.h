#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// A city's level table.
struct PlayerLevelInfo {
  std::vector<int> XpRequired;  ///< The experience at which each level after the first begins, ascending.

  BIND_FIELDS(XpRequired)
};

/// The player's experience in the active city, and the level that follows from it.
class PlayerLevelManager : public Component {
 public:
  /// How many thresholds the experience has reached. The player sees one more.
  int GetPlayerLevel() const;

  int PLayerXp = 0;

 private:
  Asset<PlayerLevelInfo> playerLevelInfo;

  BIND_FIELDS(playerLevelInfo)
};

}  // namespace pelmora

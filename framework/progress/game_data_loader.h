#pragma once

#include "framework/progress/game_data.h"

namespace pelmora {

/// Owns the progress record for the whole run.
class GameDataLoader {
 public:
  /// The city being played.
  static int ActiveCityId() { return Record().activeCityId; }
  static void SetActiveCityId(int id) { Record().activeCityId = id; }

 private:
  /// Loaded from the save at first use.
  static GameData& Record();
};

}  // namespace pelmora

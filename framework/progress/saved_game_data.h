#pragma once

#include "framework/progress/game_data.h"

namespace pelmora {

/// The progress record in the store, or a new one that starts in `firstCityId`. What a sound game cannot have written
/// is logged and mended; a record that cannot be read as it stands is set aside under another key, and what could be
/// read of it is kept. `startedAnew` tells that nothing of a stored progress could be read, so that a new game begins.
GameData LoadGameData(int firstCityId, bool& startedAnew);
inline GameData LoadGameData(int firstCityId) {
  bool startedAnew = false;
  return LoadGameData(firstCityId, startedAnew);
}

}  // namespace pelmora

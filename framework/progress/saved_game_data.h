#pragma once

#include "framework/progress/game_data.h"

namespace pelmora {

/// The progress record in the store, or a new one that starts in `firstCityId`. What a sound game cannot have written
/// is logged and mended; a record that cannot be read at all is set aside under another key.
GameData LoadGameData(int firstCityId);

}  // namespace pelmora

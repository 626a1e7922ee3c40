#pragma once

#include "framework/progress/game_data.h"

namespace pelmora {

/// How much of a stored progress could not be read at all, so that it begins anew.
enum class ProgressUnread {
  None,
  City,      ///< Nothing of a city's entry: that city begins anew, the others go on.
  Progress,  ///< Nothing of the record, or of its only city: a new game begins.
};

/// The progress record in the store, or a new one that starts in `firstCityId`. What a sound game cannot have written
/// is mended; a record that had to be mended is set aside under another key, and what could be read of it is kept.
/// `unread` tells what of a stored progress began anew, so that the player can be told.
GameData LoadGameData(int firstCityId, ProgressUnread& unread);
inline GameData LoadGameData(int firstCityId) {
  ProgressUnread unread = ProgressUnread::None;
  return LoadGameData(firstCityId, unread);
}

}  // namespace pelmora

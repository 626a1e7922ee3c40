#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace pelmora {

/// Whether the game reads the key, and so whether a store brought back from the server must hold it as the game
/// keeps it. Keys that this game does not know, such as a newer game's, it never reads.
bool IsKnownSaveKey(std::string_view key);

/// The first key of a recovered store whose value the game could not read as what it keeps there, if there is one.
/// Taking over such a store would stop the game at every later start. Keys that this game does not know pass as
/// they are.
std::optional<std::string> UnreadableRecoveredKey(const platform::Json& values);

/// The same for a recovered account's store as the server kept its text. A text that is no JSON has none: the account
/// then comes back without its store rather than being refused.
std::optional<std::string> UnreadableKeyOfRecoveredText(std::string_view storeText);

}  // namespace pelmora

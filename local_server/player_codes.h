#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace local_server {

/// The mask and the signing key of the codes that players publish for missions; the game's settings hold the same.
constexpr int64_t kPlayerCodeXorKey = 99216402797131;
constexpr std::string_view kPlayerCodeSecret = "Vt3q#Lm8";

/// The account id that a published code stands for, or nothing for a code that is too short or not signed by us.
std::optional<int> PlayerCodeOwner(std::string_view code);

}  // namespace local_server

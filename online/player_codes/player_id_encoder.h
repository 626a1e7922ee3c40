#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Turns a player's server id into a short code with a keyed signature, which the player publishes for missions, so
/// that a code cannot be made up from an id alone; the server reads the id back with Decode.
class PlayerIdEncoder {
 public:
  static constexpr std::string_view BASE62_CHARS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr int64_t XOR_KEY = 0x1A2B3C4D5E6F;
  static constexpr std::string_view SECRET = "Pl3mOra!";

  static std::string Encode(int id);
  static std::optional<int> Decode(std::string_view code);

  static std::string ToBase62(int64_t num);
  static int64_t FromBase62(std::string_view text);
  static std::string GetShortSignature(std::string_view input);
};

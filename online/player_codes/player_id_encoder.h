#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

/// The mask and signing key of the player codes. The game server holds the same pair, to read the codes back.
struct PlayerCodeKeys {
  int64_t xorKey = 0;
  std::string secret;  ///< Eight ASCII characters.
};

/// Turns the player's server id into a short code, with a keyed signature so that a code cannot be made up from an id
/// alone, for the player to publish outside the game; and reads such a code back, as the server does.
class PlayerIdEncoder {
 public:
  /// The digits, in the order of their values.
  static constexpr std::string_view BASE62_CHARS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr size_t SignatureLength = 4;
  static constexpr size_t MinCodeLength = 12;

  /// The keys of the platform settings.
  static PlayerCodeKeys Keys();

  /// The player code of a server id; the empty text for a negative id, which no server account has.
  static std::string Encode(int id) { return Encode(id, Keys()); }
  static std::string Encode(int id, const PlayerCodeKeys& keys);

  /// The id of a code, or nothing when it is too short, holds a character that is no digit, or is not signed.
  static std::optional<int> Decode(std::string_view code) { return Decode(code, Keys()); }
  static std::optional<int> Decode(std::string_view code, const PlayerCodeKeys& keys);

  static std::string ToBase62(uint64_t num);
  /// Wraps past 64 bits; a character that is no digit counts as 0.
  static uint64_t FromBase62(std::string_view text);

  /// Always four digits: a shorter signature is padded with "0" on the left.
  static std::string GetShortSignature(std::string_view input, std::string_view secret);
};

}  // namespace pelmora

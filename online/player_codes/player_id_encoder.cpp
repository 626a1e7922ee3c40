/*
 * Writes a player id as base-62 text and reads it back. Encode XORs the id with a key, writes the
 * result as the body, appends a signature computed over that body, and pads in front with zeros;
 * Decode takes these steps in reverse and gives nothing when the signature does not match.
 */
#include "online/player_codes/player_id_encoder.h"

#include "engine/core/log.h"
#include "platform/crypto.h"

namespace {

constexpr size_t kSignatureLength = 4;
constexpr size_t kShortestCode = 12;

}  // namespace

// A negative number, which no server id gives, is read as its unsigned bits rather than indexing outside the digits.
std::string PlayerIdEncoder::ToBase62(int64_t num) {
  auto rest = static_cast<uint64_t>(num);
  std::string text;
  // Runs at least once, so 0 gives "0"; 62 gives "10".
  do {
    text.insert(text.begin(), BASE62_CHARS[rest % 62]);
    rest /= 62;
  } while (rest > 0);
  return text;
}

int64_t PlayerIdEncoder::FromBase62(std::string_view text) {
  uint64_t value = 0;
  for (const char c : text) {
    const size_t digit = BASE62_CHARS.find(c);
    value = value * 62 + (digit == std::string_view::npos ? 0 : digit);
  }
  return static_cast<int64_t>(value);
}

std::string PlayerIdEncoder::GetShortSignature(std::string_view input) {
  const std::array<uint8_t, 20> digest = platform::HmacSha1(SECRET, input);
  // The first digest byte is the lowest, whatever the machine's byte order: 1, 2, 0, 0 gives 513.
  const uint32_t number = static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
                          static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24;
  return ToBase62(number).substr(0, kSignatureLength);
}

std::string PlayerIdEncoder::Encode(int id) {
  const int64_t masked = static_cast<int64_t>(id) ^ XOR_KEY;
  const std::string body = ToBase62(masked);
  std::string code = body + GetShortSignature(body);
  if (code.size() < kShortestCode) code.insert(0, kShortestCode - code.size(), '0');
  return code;
}

std::optional<int> PlayerIdEncoder::Decode(std::string_view code) {
  // For a code of zeros alone the search gives npos, which std::min turns into the whole length;
  // the empty text left over is refused below.
  code.remove_prefix(std::min(code.find_first_not_of('0'), code.size()));
  if (code.size() <= kSignatureLength) return std::nullopt;
  const std::string_view body = code.substr(0, code.size() - kSignatureLength);
  if (GetShortSignature(body) != code.substr(code.size() - kSignatureLength)) {
    engine::log::Warning("Invalid signature");
    return std::nullopt;
  }
  // An id fills the low 32 bits, so these are enough to restore it, a negative one included.
  const auto low = static_cast<uint32_t>(FromBase62(body)) ^ static_cast<uint32_t>(XOR_KEY);
  return static_cast<int>(low);
}

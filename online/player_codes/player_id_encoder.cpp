#include "online/player_codes/player_id_encoder.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/crypto.h"
#include "platform/device.h"

namespace pelmora {
namespace {

constexpr uint64_t kBase = PlayerIdEncoder::BASE62_CHARS.size();

std::string PadLeft(std::string text, size_t length) {
  if (text.size() < length) text.insert(0, length - text.size(), '0');
  return text;
}

}  // namespace

PlayerCodeKeys PlayerIdEncoder::Keys() {
  const platform::Settings& settings = engine::Service<platform::Device>().settings;
  return {.xorKey = settings.playerCodeXorKey, .secret = settings.playerCodeSecret};
}

std::string PlayerIdEncoder::ToBase62(uint64_t num) {
  std::string text;
  do {
    text.insert(text.begin(), BASE62_CHARS[num % kBase]);
    num /= kBase;
  } while (num > 0);
  return text;
}

uint64_t PlayerIdEncoder::FromBase62(std::string_view text) {
  uint64_t value = 0;
  for (const char c : text) {
    const size_t digit = BASE62_CHARS.find(c);
    value = value * kBase + (digit == std::string_view::npos ? 0 : digit);
  }
  return value;
}

std::string PlayerIdEncoder::GetShortSignature(std::string_view input, std::string_view secret) {
  const std::array<uint8_t, 20> digest = platform::HmacSha1(secret, input);
  const uint32_t number = static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
                          static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24;
  // The server pads a short signature on the left, so that a signature is always its last four characters.
  return PadLeft(ToBase62(number).substr(0, SignatureLength), SignatureLength);
}

std::string PlayerIdEncoder::Encode(int id, const PlayerCodeKeys& keys) {
  if (id < 0) return {};
  const uint64_t masked = static_cast<uint64_t>(static_cast<int64_t>(id)) ^ static_cast<uint64_t>(keys.xorKey);
  const std::string body = ToBase62(masked);
  return PadLeft(body + GetShortSignature(body, keys.secret), MinCodeLength);
}

std::optional<int> PlayerIdEncoder::Decode(std::string_view code, const PlayerCodeKeys& keys) {
  code.remove_prefix(std::min(code.find_first_not_of('0'), code.size()));
  if (code.size() <= SignatureLength) return std::nullopt;
  if (code.find_first_not_of(BASE62_CHARS) != std::string_view::npos) return std::nullopt;
  const std::string_view body = code.substr(0, code.size() - SignatureLength);
  if (GetShortSignature(body, keys.secret) != code.substr(body.size())) {
    engine::log::Warning("Invalid signature");
    return std::nullopt;
  }
  const auto low = static_cast<uint32_t>(FromBase62(body)) ^ static_cast<uint32_t>(keys.xorKey);
  return static_cast<int32_t>(low);
}

}  // namespace pelmora

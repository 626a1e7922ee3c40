/*
 * Turns a published code back into an account id. Leading zeros are dropped, the last four
 * characters must match an HMAC of the rest, and the rest is read as a base 62 number and
 * unmasked.
 */
#include "local_server/player_codes.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

namespace local_server {
namespace {

constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr size_t kSignature = 4;

std::string Base62(uint64_t value) {
  std::string text;
  do {
    text.insert(text.begin(), kDigits[value % kDigits.size()]);
    value /= kDigits.size();
  } while (value > 0);
  return text;
}

std::string Signature(std::string_view body) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha1(), kPlayerCodeSecret.data(), static_cast<int>(kPlayerCodeSecret.size()),
       reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest, &length);
  // The digest's first four bytes, lowest first, in base 62; the leading four characters are kept,
  // and a shorter text is padded with zeros.
  const uint32_t number = digest[0] | digest[1] << 8 | digest[2] << 16 | static_cast<uint32_t>(digest[3]) << 24;
  std::string text = Base62(number).substr(0, kSignature);
  return std::string(kSignature - text.size(), '0') + text;
}

}  // namespace

std::optional<int> PlayerCodeOwner(std::string_view code) {
  // For a code of zeros alone the search finds nothing, and min then removes it all.
  code.remove_prefix(std::min(code.find_first_not_of('0'), code.size()));
  if (code.size() <= kSignature || code.find_first_not_of(kDigits) != code.npos) return std::nullopt;
  const std::string_view body = code.substr(0, code.size() - kSignature);
  if (Signature(body) != code.substr(body.size())) return std::nullopt;
  uint64_t value = 0;
  for (const char c : body) value = value * kDigits.size() + kDigits.find(c);
  return static_cast<int32_t>(static_cast<uint32_t>(value) ^ static_cast<uint32_t>(kPlayerCodeXorKey));
}

}  // namespace local_server

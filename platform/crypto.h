#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

std::array<uint8_t, 20> HmacSha1(std::string_view key, std::string_view message);

/// Two lower-case digits a byte.
std::string Hex(std::span<const uint8_t> bytes);

/// From the system's secure source, not the game's seeded generator.
void FillWithRandomBytes(std::span<uint8_t> bytes);

/// AES-256-GCM under a key derived from a password. Deriving is slow on purpose: make one and keep it.
class Cipher {
 public:
  explicit Cipher(std::string_view password);

  /// A format mark, a fresh nonce, the encrypted text and its tag.
  std::string Seal(std::string_view text) const;

  /// Nothing when any byte has changed or another password sealed it.
  std::optional<std::string> Open(std::string_view sealed) const;

 private:
  std::array<uint8_t, 32> key;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace local_server {

/// Where keys and codes come from: the system's secure source or, for a scripted run that has to repeat, a sequence
/// that follows from a seed. One is used by one thread at a time.
class Draws {
 public:
  explicit Draws(std::optional<uint64_t> seed = std::nullopt);

  /// `length` characters of the alphabet.
  std::string Text(int length, std::string_view alphabet = "0123456789abcdef");

 private:
  std::optional<std::mt19937_64> sequence;
};

/// SHA-256 in hexadecimal: what is stored in place of a key or a code.
std::string Digest(std::string_view secret);

/// A save holds its player's secret key. It is stored with a mark in the key's place, which a recovery fills again.
std::string WithoutKey(std::string save, std::string_view key);
std::string WithKey(std::string save, std::string_view key);

/// Makes a self-signed certificate for loopback and its key, unless both files are there.
void EnsureCertificate(const std::string& certificateFile, const std::string& keyFile);

}  // namespace local_server

/*
 * Wraps OpenSSL for hashing, random bytes and sealed text. A Cipher derives its key once, and Seal
 * and Open then share the Transform and Finish steps. The two differ in when the tag is handled:
 * Seal reads it after Finish, while Open has to supply it before, because Finish is what checks
 * it. A failing library call throws, whereas sealed text that does not verify gives an empty
 * result.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// Changing any of these makes every existing save unreadable.
constexpr std::string_view kFormatMark = "PELMORA1";
constexpr std::string_view kSalt = "Pelmora save store";  // The password already differs from device to device.
constexpr int kDerivationRounds = 10'000;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
// 8 bytes of mark and 12 of nonce make 20, so a text of 5 bytes seals to 20 + 5 + 16 = 41.
constexpr size_t kHeadBytes = kFormatMark.size() + kNonceBytes;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const uint8_t* Bytes(std::string_view text) {
  // An empty view may hold a null pointer, which the library can take for an argument left out;
  // the literal gives it a real address.
  return reinterpret_cast<const uint8_t*>(text.empty() ? "" : text.data());
}
uint8_t* Writable(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the cryptography library failed");
}

/// Encrypts or decrypts `input` into as many bytes at `output`. The tag is left to the caller.
Context Transform(bool encrypt, const uint8_t* key, const uint8_t* nonce, std::string_view input, uint8_t* output) {
  Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int written = 0;
  Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, nonce, encrypt) == 1 &&
          EVP_CipherUpdate(context.get(), output, &written, Bytes(input), Length(input)) == 1);
  return context;
}

// False on decryption means that the tag does not match. GCM has no bytes left to write here, so
// the buffer stays unused.
bool Finish(const Context& context) {
  uint8_t unused[EVP_MAX_BLOCK_LENGTH];
  int written = 0;
  return EVP_CipherFinal_ex(context.get(), unused, &written) == 1;
}

}  // namespace

std::array<uint8_t, 20> HmacSha1(std::string_view key, std::string_view message) {
  std::array<uint8_t, 20> digest;
  Require(HMAC(EVP_sha1(), Bytes(key), Length(key), Bytes(message), message.size(), digest.data(), nullptr));
  return digest;
}

std::string Hex(std::span<const uint8_t> bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The high half comes first: 0xA7 becomes "a7".
  for (const uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

void FillWithRandomBytes(std::span<uint8_t> bytes) {
  Require(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1);
}

Cipher::Cipher(std::string_view password) {
  // The salt is fixed, so the same password gives the same key in each run and can open earlier
  // saves.
  Require(PKCS5_PBKDF2_HMAC(password.data(), Length(password), Bytes(kSalt), Length(kSalt), kDerivationRounds,
                            EVP_sha256(), static_cast<int>(key.size()), key.data()) == 1);
}

std::string Cipher::Seal(std::string_view text) const {
  std::string sealed(kFormatMark);
  // Sized in full before the pointers below are taken, since growing the string later could move
  // it.
  sealed.resize(kHeadBytes + text.size() + kTagBytes);
  uint8_t* nonce = Writable(sealed) + kFormatMark.size();
  uint8_t* body = nonce + kNonceBytes;
  // GCM must not use a nonce twice under one key. A fresh one also makes equal texts seal
  // differently.
  FillWithRandomBytes({nonce, kNonceBytes});
  const Context context = Transform(true, key.data(), nonce, text, body);
  Require(Finish(context) && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, body + text.size()));
  return sealed;
}

std::optional<std::string> Cipher::Open(std::string_view sealed) const {
  // The size check also keeps the subtraction below from wrapping; the shortest valid input, 36
  // bytes, holds an empty text.
  if (sealed.size() < kHeadBytes + kTagBytes || !sealed.starts_with(kFormatMark)) return std::nullopt;
  const std::string_view body = sealed.substr(kHeadBytes, sealed.size() - kHeadBytes - kTagBytes);
  // A copy, because the library asks for a pointer to writable memory.
  std::string tag(sealed.substr(sealed.size() - kTagBytes));
  std::string text(body.size(), '\0');
  const Context context = Transform(false, key.data(), Bytes(sealed) + kFormatMark.size(), body, Writable(text));
  Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()));
  // The text is already decrypted at this point but not yet verified, so it must not be returned
  // before this check.
  if (!Finish(context)) return std::nullopt;
  return text;
}

}  // namespace platform

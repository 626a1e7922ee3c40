/*
 * Draws random text, digests secrets, swaps the key in a save for a mark and makes the certificate
 * that the HTTPS listener uses. OpenSSL reports failure by return values, which Require turns into
 * exceptions; its objects are held by Owned, so a throw releases them.
 */
#include "local_server/secrets.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace local_server {
namespace {

namespace fs = std::filesystem;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr std::string_view kKeyMark = "<the player's secret key>";

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  std::string result;
  size_t done = 0;
  // The search goes on behind each match in the original text, so what was put in is not searched
  // again. An empty `from` would never move it on.
  for (size_t found; (found = text.find(from, done)) != text.npos; done = found + from.size()) {
    result.append(text, done, found - done).append(to);
  }
  return result.append(text, done);
}

void Require(bool done, std::string_view what) {
  if (!done) throw std::runtime_error(fmt::format("could not {}", what));
}

Owned<X509> MakeCertificate(EVP_PKEY* key) {
  Owned<X509> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  Require(certificate != nullptr, "make a certificate");
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // It has to hold whatever the player does to the clock.
  ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "19700101000000Z");
  ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "99991231235959Z");

  const std::string title = "Pelmora local server " + Draws().Text(8);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(title.c_str()), -1, -1, 0);
  // Issuer and subject are the same name, and the key signs its own certificate: that makes it
  // self-signed.
  X509_set_issuer_name(certificate, name);
  X509_set_pubkey(certificate, key);

  // Clients compare the host they connect to with these entries, so the address needs one of its
  // own beside the name.
  const Owned<X509_EXTENSION> hosts(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"), X509_EXTENSION_free);
  Require(hosts && X509_add_ext(certificate, hosts.get(), -1) && X509_sign(certificate, key, EVP_sha256()),
          "sign the certificate");
  return owner;
}

/// The file appears whole or not at all, and only its owner may read it.
void WritePrivately(const std::string& file, const std::function<int(BIO*)>& write) {
  const std::string draft = file + ".new";
  const Owned<BIO> out(BIO_new_file(draft.c_str(), "w"), BIO_free_all);
  Require(out != nullptr, "create " + draft);
  // Rights are narrowed while the draft is still empty.
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
  // Flushed before the rename, so the final name gets the complete content.
  Require(write(out.get()) == 1 && BIO_flush(out.get()) == 1, "write " + draft);
  fs::rename(draft, file);
}

}  // namespace

Draws::Draws(std::optional<uint64_t> seed) {
  if (seed) sequence.emplace(*seed);
}

std::string Draws::Text(int length, std::string_view alphabet) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    uint32_t number = 0;
    if (sequence) {
      number = static_cast<uint32_t>((*sequence)());
    } else {
      Require(RAND_bytes(reinterpret_cast<uint8_t*>(&number), sizeof number) == 1, "draw a random number");
    }
    // With the default 16 letters each is equally likely, as 16 divides 2^32.
    text += alphabet[number % alphabet.size()];
  }
  return text;
}

std::string Digest(std::string_view secret) {
  uint8_t bytes[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const uint8_t*>(secret.data()), secret.size(), bytes);
  std::string text;
  // Two digits each, so 10 gives 0a and the text always has 64 characters.
  for (const uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string WithoutKey(std::string save, std::string_view key) { return Replaced(std::move(save), key, kKeyMark); }
std::string WithKey(std::string save, std::string_view key) { return Replaced(std::move(save), kKeyMark, key); }

void EnsureCertificate(const std::string& certificateFile, const std::string& keyFile) {
  if (fs::exists(certificateFile) && fs::exists(keyFile)) return;
  // The old certificate goes first and the new one is written last. If the work stops in between,
  // the certificate is missing and the next start makes both again; a certificate is not left
  // beside a key that does not belong to it.
  fs::remove(certificateFile);

  const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  Require(key != nullptr, "make a key");
  const Owned<X509> certificate = MakeCertificate(key.get());
  WritePrivately(keyFile, [&](BIO* out) {
    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  WritePrivately(certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
}

}  // namespace local_server

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace local_server {

/// What a server is started with. The callbacks run on the server's threads, one at a time.
struct Options {
  std::string dataFolder;     ///< For the accounts and the certificate; made if missing.
  std::string contentFolder;  ///< assets/server
  int port = 0;               ///< 0 takes any free one.

  /// The calendar, in Unix seconds. Empty: the system's.
  std::function<int64_t()> now;

  /// Keys and codes follow from it, so that a scripted run repeats; they could be guessed, so never for a player.
  /// Empty: they come from the system's secure source.
  std::optional<uint64_t> seed;

  /// Delivers the code that confirms a phone number.
  std::function<void(const std::string& mobile, const std::string& code)> sendCode;
};

/// Stands in for the game server: answers over HTTPS on loopback, on threads of its own, for as long as it lives.
class Server {
 public:
  /// Listening when it returns. Throws if the content is bad, the folder cannot be used or the port is taken.
  explicit Server(Options options);
  ~Server();

  /// "127.0.0.1:PORT", as the setting `serverHost` takes it.
  std::string Host() const;

  /// The one certificate that a client has to trust, as the setting `caFile` takes it.
  std::string CertificateFile() const;

  /// While on, every form is refused with code 503.
  void SetMaintenance(bool on);

  /// While on, the purchase check finds no payment behind any new order, and refuses it with code 8.
  void SetPaymentsUnknown(bool on);

  /// Forms of an older game are refused with code 600.
  void SetOldestVersion(int version);

  /// Adds to an account's balances, as the features that pay them do. False when there is no such account.
  bool Grant(int64_t account, int64_t starCoins, int64_t gems);

  /// Signs an account up on the payment platform, as its sign-up page does. False when there is no such account.
  bool SignUpWallet(int64_t account);

  /// What an account's last upload said of the install that it plays on.
  struct Attribution {
    std::string network;  ///< The advertising network's name.
    std::string text;     ///< All that the attribution service told of it.
  };

  /// Nothing when there is no such account.
  std::optional<Attribution> UploadedAttribution(int64_t account);

 private:
  struct Running;
  std::unique_ptr<Running> running;
};

}  // namespace local_server

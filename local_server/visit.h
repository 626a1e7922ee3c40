#pragma once

#include <string>

#include "local_server/database.h"
#include "local_server/form.h"
#include "local_server/secrets.h"
#include "local_server/server.h"

namespace local_server {

constexpr int64_t kDay = 24 * 60 * 60;
constexpr int64_t kSeasonLength = 30 * kDay;

inline int64_t Number(const Json& record, const char* field) { return record.at(field).get<int64_t>(); }
inline std::string Text(const Json& record, const char* field) { return record.at(field).get<std::string>(); }

/// The entry of a content list whose `field` has that value. There being none is a bad form.
const Json& Find(const Json& list, const char* field, const Json& value);

/// One request, with all that answering it takes. It runs inside one transaction.
struct Visit {
  Database& database;
  const Json& content;
  const Options& options;
  std::string root;  ///< "https://HOST/Games/Pelmora/"
  int64_t now;
  Form form;
  Draws& draws;
  int64_t player = 0;            ///< Set by `Identify`.
  int refusalAfterCommit = 0;    ///< The code of a refusal whose changes are to be kept all the same.
  bool paymentsUnknown = false;  ///< The purchase check is to find no payment behind a new order.

  /// Refuses the request unless its id and secret key belong together.
  void Identify();

  /// A further secret key for the player. Only its digest is kept.
  std::string IssueKey();

  /// The player's row as it is now.
  Json Account() const;

  /// Takes an address of the content, which may be relative to the root, to a whole one.
  std::string Address(const std::string& link) const;

  /// Both also count the coins toward the season's board.
  void Grant(int64_t starCoins, int64_t gems) { GrantTo(player, starCoins, gems); }
  void GrantTo(int64_t account, int64_t starCoins, int64_t gems);

  /// Refuses the request with code 6 if the player has too little.
  void Charge(int64_t starCoins, int64_t gems);

  /// "starCoins" and "gem".
  Json Balances() const;

  int64_t Season() const { return now / kSeasonLength; }
  int64_t SeasonTimeLeft() const { return kSeasonLength - now % kSeasonLength; }
};

constexpr int kNotEnough = 6;

}  // namespace local_server

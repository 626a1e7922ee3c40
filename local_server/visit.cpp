/*
 * Holds what the answering functions share: finding out who is asking, and reading and changing
 * the balances.
 */
#include "local_server/visit.h"

#include "local_server/secrets.h"

namespace local_server {

const Json& Find(const Json& list, const char* field, const Json& value) {
  for (const Json& entry : list) {
    // A missing field throws too, but not as a Refusal.
    if (entry.at(field) == value) return entry;
  }
  throw Refusal{kBadForm};
}

void Visit::Identify() {
  const int64_t claimed = form.Number("userId", -1);
  // The id counts only with a key issued for it; player is set after the check and stays untouched
  // when it fails.
  const Json key =
      database.Row("SELECT 1 FROM keys WHERE digest = ? AND account = ?", {Digest(form.Text("secretKey")), claimed});
  RefuseIf(key.is_null(), kUnknownPlayer);
  player = claimed;
}

std::string Visit::IssueKey() {
  const std::string key = draws.Text(32);
  database.Run("INSERT INTO keys VALUES (?, ?)", {Digest(key), player});
  return key;
}

Json Visit::Account() const { return database.Row("SELECT * FROM accounts WHERE id = ?", {player}); }

std::string Visit::Address(const std::string& link) const {
  return link.empty() || link.find("://") != link.npos ? link : root + link;
}

void Visit::GrantTo(int64_t account, int64_t starCoins, int64_t gems) {
  // The right-hand sides see the old row: 40 coins of last season plus 10 become 10, and of this
  // season 50.
  database.Run(
      "UPDATE accounts SET starCoins = starCoins + ?1, gem = gem + ?2,"
      " seasonCoins = iif(season = ?3, seasonCoins, 0) + ?1, season = ?3 WHERE id = ?4",
      {starCoins, gems, Season(), account});
}

void Visit::Charge(int64_t starCoins, int64_t gems) {
  // Test and subtraction are one statement: if either balance is short, neither changes.
  const Json charged = database.Row(
      "UPDATE accounts SET starCoins = starCoins - ?1, gem = gem - ?2"
      " WHERE id = ?3 AND starCoins >= ?1 AND gem >= ?2 RETURNING id",
      {starCoins, gems, player});
  RefuseIf(charged.is_null(), kNotEnough);
}

Json Visit::Balances() const { return database.Row("SELECT starCoins, gem FROM accounts WHERE id = ?", {player}); }

}  // namespace local_server

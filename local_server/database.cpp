/*
 * Wraps one SQLite connection: it opens the file, brings its tables up to date and runs statements
 * that return rows as JSON. Each statement is prepared, bound, stepped to its end and finalized
 * within one call, so no cursor outlives it. Errors from these steps become exceptions carrying
 * SQLite's message, and a transaction uses them to decide between commit and rollback.
 */
#include "local_server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace local_server {
namespace {

constexpr int kBusyMilliseconds = 2000;

// The journal mode is set before BEGIN, as SQLite cannot switch to WAL inside a transaction. The
// tables are then made together or not at all. IF NOT EXISTS skips a table that is there, so a
// column added here reaches older files only through an ALTER TABLE in the constructor.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  BEGIN;
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, referralCode TEXT UNIQUE, signUpToken TEXT UNIQUE, createdAt INT, filledAt INT,
    nickName TEXT DEFAULT '', avatarId INT DEFAULT 0, activeSkin INT DEFAULT -1, invitedBy INT DEFAULT 0,
    mobile TEXT DEFAULT '', gender INT DEFAULT 0, age INT DEFAULT 0, vtRegistered INT DEFAULT 0,
    starCoins INT DEFAULT 0, gem INT DEFAULT 0, money INT DEFAULT 0, season INT DEFAULT 0, seasonCoins INT DEFAULT 0,
    pointsCapacityLv INT DEFAULT 1, pointsFillSpeedLv INT DEFAULT 1, pointsPerCryptoLv INT DEFAULT 1,
    fill INT DEFAULT 0, playerFullData TEXT DEFAULT '', attributionNetwork TEXT DEFAULT '',
    attribution TEXT DEFAULT '');
  CREATE TABLE IF NOT EXISTS keys (digest TEXT PRIMARY KEY, account INT);
  CREATE TABLE IF NOT EXISTS codes (
    account INTEGER PRIMARY KEY, mobile TEXT, gender INT, age INT, recover INT, digest TEXT, sentAt INT, misses INT);
  CREATE TABLE IF NOT EXISTS purchases (token TEXT PRIMARY KEY, account INT, sku TEXT, answer TEXT);
  CREATE TABLE IF NOT EXISTS missions (account INT, mission INT, readyAt INT, claimed INT, PRIMARY KEY (account, mission));
  CREATE TABLE IF NOT EXISTS prizes (account INT, prize INT, season INT, claimedAt INT, PRIMARY KEY (account, prize, season));
  COMMIT;
)";

Json ReadRow(sqlite3_stmt* statement) {
  Json row = Json::object();
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    Json& cell = row[sqlite3_column_name(statement, column)];
    if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // The length is given explicitly, so a zero byte inside the text does not cut it short.
      cell = std::string(text, sqlite3_column_bytes(statement, column));
    } else {
      // Anything but text is read as an integer, so NULL comes out as 0 and not as a JSON null.
      cell = sqlite3_column_int64(statement, column);
    }
  }
  return row;
}

}  // namespace

Database::Database(const std::string& file) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  // SQLite usually hands back a connection even when opening fails. It is owned before the check,
  // so that Fail can read its message and it still gets closed.
  connection.reset(opened);
  if (status != SQLITE_OK) Fail();
  // Set before the schema runs, so that a lock held by another connection is waited for there too,
  // for up to two seconds.
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  if (sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
  // Folders made before purchases kept their answer; in the others the column is there already, and this fails.
  sqlite3_exec(opened, "ALTER TABLE purchases ADD COLUMN answer TEXT", nullptr, nullptr, nullptr);
  // And those made before uploads kept the install's attribution.
  for (const char* column : {"attributionNetwork", "attribution"}) {
    const std::string add = fmt::format("ALTER TABLE accounts ADD COLUMN {} TEXT DEFAULT ''", column);
    sqlite3_exec(opened, add.c_str(), nullptr, nullptr, nullptr);
  }
}

Json Database::Run(const char* sql, Values values) {
  sqlite3_stmt* statement = nullptr;
  // Only the first statement of the text is compiled, which is why the schema goes through
  // sqlite3_exec instead.
  if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int place = 0;
  for (const auto& value : values) {
    const auto* text = std::get_if<std::string>(&value);
    // Places count from 1. The null destructor tells SQLite not to copy the text; that holds
    // because the caller's list lives until the call returns, after the last step.
    const int bound = text ? sqlite3_bind_text64(statement, ++place, text->data(), text->size(), nullptr, SQLITE_UTF8)
                           : sqlite3_bind_int64(statement, ++place, std::get<int64_t>(value));
    if (bound != SQLITE_OK) Fail();
  }

  Json rows = Json::array();
  int status;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  // A broken constraint or a lock that outlasts the timeout shows up here, after stepping, and not
  // when the statement is prepared.
  if (status != SQLITE_DONE) Fail();
  return rows;
}

Json Database::Row(const char* sql, Values values) {
  // The statement runs to its end even though one row is returned, so an UPDATE with RETURNING
  // changes all the rows it matches.
  Json rows = Run(sql, values);
  return rows.empty() ? Json() : std::move(rows[0]);
}

void Database::Transact(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock at once, so what `work` reads cannot be changed by another
  // connection before it writes. SQLite refuses a BEGIN inside a transaction, so calls must not
  // nest.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Called directly and with its result ignored: a throw from Run here would replace the error
    // that is being passed on.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Fail() const { throw std::runtime_error(std::string("accounts: ") + sqlite3_errmsg(connection.get())); }

}  // namespace local_server

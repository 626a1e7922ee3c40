#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

struct sqlite3;

namespace local_server {

using Json = nlohmann::json;

/// The server's SQLite file. Values reach a statement only as bound parameters; failures throw.
class Database {
 public:
  using Values = std::initializer_list<std::variant<int64_t, std::string>>;

  /// Opens the file and makes the tables that it lacks.
  explicit Database(const std::string& file);

  /// Runs one statement. Its rows are an array of objects keyed by column.
  Json Run(const char* sql, Values values = {});

  /// The first row, or null.
  Json Row(const char* sql, Values values = {});

  /// Keeps all that `work` changes or, if it throws, nothing.
  void Transact(const std::function<void()>& work);

 private:
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace local_server

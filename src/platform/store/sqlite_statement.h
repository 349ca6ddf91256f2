#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace podesk {

// A statement that is prepared when it is first run. Calls return SQLite's result codes.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* database, std::string sql) : database_(database), sql_(std::move(sql)) {}

  // Starts the statement over with these values and steps to its first row.
  template <typename... Values>
  int Start(const Values&... values) {
    if (const int code = Prepare(); code != SQLITE_OK) return code;
    Reset();
    [[maybe_unused]] int parameter = 0;
    (Bind(parameter, values), ...);
    return Next();
  }

  int Next();

  // Lets go of the rows not yet read, and with them of the state of the database that they see.
  void Reset() { sqlite3_reset(statement_.get()); }

  std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

  // Valid until the next step.
  std::string_view Bytes(int column) const;

 private:
  int Prepare();
  void Bind(int& parameter, std::int64_t value);
  void Bind(int& parameter, std::string_view bytes);
  void Bind(int& parameter, const std::vector<std::optional<std::string>>& values);

  sqlite3* database_;
  std::string sql_;
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
};

}  // namespace podesk

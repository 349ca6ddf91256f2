#include "platform/store/sqlite_statement.h"

namespace podesk {

int SqliteStatement::Next() {
  const int code = sqlite3_step(statement_.get());
  // A write that found the database busy stays in progress, and would keep every later write of
  // this connection from being committed.
  if (code != SQLITE_ROW) Reset();
  return code;
}

std::string_view SqliteStatement::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

int SqliteStatement::Prepare() {
  if (statement_) return SQLITE_OK;
  sqlite3_stmt* prepared = nullptr;
  const int code = sqlite3_prepare_v2(database_, sql_.c_str(), -1, &prepared, nullptr);
  statement_.reset(prepared);
  return code;
}

void SqliteStatement::Bind(int& parameter, std::int64_t value) {
  sqlite3_bind_int64(statement_.get(), ++parameter, value);
}

void SqliteStatement::Bind(int& parameter, std::string_view bytes) {
  // A null pointer would bind NULL, not the empty value.
  sqlite3_bind_blob64(statement_.get(), ++parameter, bytes.empty() ? "" : bytes.data(),
                      bytes.size(), SQLITE_TRANSIENT);
}

void SqliteStatement::Bind(int& parameter, const std::vector<std::optional<std::string>>& values) {
  for (const auto& value : values) {
    if (value) {
      Bind(parameter, *value);
    } else {
      sqlite3_bind_null(statement_.get(), ++parameter);
    }
  }
}

}  // namespace podesk

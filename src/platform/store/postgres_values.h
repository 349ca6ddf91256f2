#pragma once

// What goes to a PostgreSQL statement and what comes back: integers and bytes, in binary form.

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace podesk {

// The values of $1, $2 and so on.
class PostgresValues {
 public:
  template <typename... Values>
  explicit PostgresValues(const Values&... values) {
    (Add(values), ...);
  }

  // These start the request and return false when that fails.
  bool SendPreparation(PGconn* connection, const std::string& name, const std::string& sql) const;
  bool SendExecution(PGconn* connection, const std::string& name) const;

 private:
  void Add(std::int64_t value);
  void Add(std::string_view bytes);
  void Add(const std::vector<std::optional<std::string>>& values);

  std::vector<Oid> types_;
  std::vector<std::optional<std::string>> values_;
};

class PostgresRows {
 public:
  explicit PostgresRows(PGresult* result = nullptr) : result_(result, PQclear) {}

  int Count() const { return PQntuples(result_.get()); }
  std::string_view Bytes(int row, int column) const;
  // Of a boolean, or of an integer that is not negative.
  std::int64_t Integer(int row, int column) const;

  const PGresult* Get() const { return result_.get(); }

 private:
  std::unique_ptr<PGresult, decltype(&PQclear)> result_;
};

}  // namespace podesk

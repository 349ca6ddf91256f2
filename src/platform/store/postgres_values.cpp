/*
 * Packs integers and bytes as binary parameters for libpq and reads binary columns back. Each Add
 * extends types and values together, so that entry 0 of both belongs to $1. The types go out with
 * the preparation and the values with the execution, so a statement must be run with values of the
 * same kinds in the same order.
 */
#include "platform/store/postgres_values.h"

namespace podesk {
namespace {

constexpr Oid ByteaType = 17, BigintType = 20;
constexpr int BinaryFormat = 1;

}  // namespace

bool PostgresValues::SendPreparation(PGconn* connection, const std::string& name,
                                     const std::string& sql) const {
  return PQsendPrepare(connection, name.c_str(), sql.c_str(), static_cast<int>(types_.size()),
                       types_.data()) == 1;
}

bool PostgresValues::SendExecution(PGconn* connection, const std::string& name) const {
  std::vector<const char*> starts;
  std::vector<int> lengths;
  for (const std::optional<std::string>& value : values_) {
    // A null pointer sends NULL, while an empty string has a pointer and the length 0. The
    // pointers lead into values_, which stays unchanged during the call.
    starts.push_back(value ? value->data() : nullptr);
    lengths.push_back(value ? static_cast<int>(value->size()) : 0);
  }
  const std::vector<int> formats(values_.size(), BinaryFormat);
  return PQsendQueryPrepared(connection, name.c_str(), static_cast<int>(values_.size()),
                             starts.data(), lengths.data(), formats.data(), BinaryFormat) == 1;
}

void PostgresValues::Add(std::int64_t value) {
  std::string bigEndian;
  // The highest byte goes first, as the binary format wants it: 515 ends in 02 03.
  for (int shift = 56; shift >= 0; shift -= 8) bigEndian += static_cast<char>(value >> shift);
  types_.push_back(BigintType);
  values_.emplace_back(std::move(bigEndian));
}

void PostgresValues::Add(std::string_view bytes) {
  types_.push_back(ByteaType);
  values_.emplace_back(bytes);
}

void PostgresValues::Add(const std::vector<std::optional<std::string>>& values) {
  // A null value still needs its type, or later parameters would be paired with the wrong one.
  types_.insert(types_.end(), values.size(), ByteaType);
  values_.insert(values_.end(), values.begin(), values.end());
}

std::string_view PostgresRows::Bytes(int row, int column) const {
  // The view points into the result and must not outlive it.
  return {PQgetvalue(Get(), row, column),
          static_cast<std::size_t>(PQgetlength(Get(), row, column))};
}

std::int64_t PostgresRows::Integer(int row, int column) const {
  std::int64_t value = 0;
  // Works for any width up to eight bytes: 01 02 gives 1 * 256 + 2 = 258.
  for (const unsigned char byte : Bytes(row, column)) value = value << 8 | byte;
  return value;
}

}  // namespace podesk

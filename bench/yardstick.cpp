/*
 * Builds a SQLite database of orders and order lines for the benchmarks and runs statements on it.
 * The constructor creates the tables and then prepares two inserts, which the insert methods pass
 * to Run together with the values of a record. Run takes other statements made by Prepare in the
 * same way. Results that go through Insist throw with SQLite's own message.
 */
#include "yardstick.h"

#include "records/order_header.h"
#include "records/order_line.h"

namespace podesk::bench {

PlainSql::PlainSql(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  database_.reset(database);
  // The tables are created unconditionally, so the file must not hold them yet. The inserts below
  // can be prepared only once they exist.
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
      "CREATE TABLE orders (record BLOB, number BLOB UNIQUE, vendor BLOB, status BLOB, flag BLOB);"
      "CREATE INDEX by_vendor ON orders (vendor, number);"
      "CREATE INDEX by_status ON orders (status, number);"
      "CREATE INDEX by_flag ON orders (flag, number);"
      "CREATE TABLE lines (record BLOB, number BLOB, item BLOB);"
      "CREATE INDEX by_order ON lines (number); CREATE INDEX by_item ON lines (item, number);");
  insertOrder_ = Prepare("INSERT INTO orders VALUES (?, ?, ?, ?, ?)");
  insertLine_ = Prepare("INSERT INTO lines VALUES (?, ?, ?)");
}

void PlainSql::Execute(const char* sql) {
  Insist(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

PlainSql::Statement PlainSql::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Insist(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
  return Statement(statement);
}

std::vector<Record> PlainSql::Run(const Statement& statement,
                                  std::initializer_list<std::string_view> values) {
  sqlite3_stmt* const handle = statement.get();
  int parameter = 0;
  for (const std::string_view bytes : values) {
    // SQLite keeps just the pointer, so the bytes must stay in place until the stepping is done.
    sqlite3_bind_blob(handle, ++parameter, bytes.data(), Length(bytes), SQLITE_STATIC);
  }
  std::vector<Record> rows;
  while (sqlite3_step(handle) == SQLITE_ROW) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, 0));
    rows.emplace_back(std::string_view(bytes, sqlite3_column_bytes(handle, 0)));
  }
  // An error ends the loop just as the last row does. The reset returns that error, and it readies
  // the statement for the next values.
  Insist(sqlite3_reset(handle) == SQLITE_OK);
  return rows;
}

void PlainSql::InsertOrder(const Record& header) {
  using namespace OrderHeader;
  // The insert names no columns, so the values must come in the order of CREATE TABLE.
  Run(insertOrder_, {header.Bytes(), header[OrderNumber], header[VendorBlock.Key],
                     header[OrderStatus], header.Text(SelectionFlag)});
}

void PlainSql::InsertLine(const Record& line) {
  Run(insertLine_, {line.Bytes(), line[OrderLine::OrderNumber], line[OrderLine::ItemKey]});
}

void PlainSql::Insist(bool succeeded) {
  if (!succeeded) throw std::runtime_error(sqlite3_errmsg(database_.get()));
}

}  // namespace podesk::bench

#pragma once

// What the benchmarks measure the programs against.

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

#include "records/record.h"

namespace podesk::bench {

template <typename Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A database in plain SQL, just as durable as a company's, with the tables `orders` and `lines`
// under the same keys. Anything that goes wrong throws.
class PlainSql {
 public:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  explicit PlainSql(const std::filesystem::path& file);

  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  // Gives the first column of every row.
  std::vector<Record> Run(const Statement& statement,
                          std::initializer_list<std::string_view> values);

  void InsertOrder(const Record& header);
  void InsertLine(const Record& line);

 private:
  void Insist(bool succeeded);

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
  Statement insertOrder_, insertLine_;
};

}  // namespace podesk::bench

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store/sqlite_statement.h"
#include "platform/store/store.h"

namespace podesk {

// The table that holds one keyed file: a position, the record, and an indexed column for each key.
// Reads return SQLITE_ROW or SQLITE_DONE, writes SQLITE_DONE; anything else is SQLite's error.
class SqliteTable {
 public:
  SqliteTable(sqlite3* database, const StoredFile& file);

  // The statements that replace the table by an empty one.
  static std::string CreationScript(const StoredFile& file);

  // A read leaves its query open, so that reading on from the record found is one step of it.
  int Seek(int keyNumber, Direction direction, const KeyPlace& from, StoredRecord& found);
  int Step(RecordPosition after, StoredRecord& found);
  int Count(std::int64_t& count);
  void EndReading();

  int Insert(std::string_view bytes);
  int Update(const StoredRecord& asRead, std::string_view bytes);
  int Delete(const StoredRecord& asRead);

 private:
  struct Scan {
    SqliteStatement FromValue;
    SqliteStatement FromRecord;
  };
  struct OpenQuery {
    SqliteStatement* Rows;
    const Scan* Along;  // Null for the order of positions.
  };

  Scan MakeScan(int keyNumber, Direction direction) const;
  bool StandsOn(const Scan* along, std::int64_t position) const;
  int TakeRow(int code, StoredRecord& found);

  sqlite3* database_;
  std::string name_;
  FileLayout layout_;
  std::vector<Scan> forward_, backward_;  // By key number.
  SqliteStatement step_, count_, insert_, update_, updateWithKeys_, delete_;
  std::optional<OpenQuery> open_;
};

}  // namespace podesk

#pragma once

#include <string>
#include <vector>

#include "platform/store/postgres_connection.h"
#include "platform/store/read_ahead.h"

namespace podesk {

// Whether a read may answer from, and add to, what earlier reads have fetched.
enum class Reading { Single, Ahead };

// The table that holds one keyed file: a position, the record, and an indexed column for each key.
//
// The writes count on being the only writer. They can therefore look before they leap, and refuse
// without an SQL error, which would end the transaction.
class PostgresTable {
 public:
  PostgresTable(PostgresConnection& connection, const StoredFile& file);

  // The statements that replace the table by an empty one.
  static std::string CreationScript(const StoredFile& file);

  Status Seek(int keyNumber, Direction direction, const KeyPlace& from, Reading reading,
              StoredRecord& found);
  Status Step(RecordPosition after, Reading reading, StoredRecord& found);
  Status Count(std::int64_t& count);
  // Forgets what was read ahead.
  void EndReading();

  Status Insert(std::string_view bytes, RecordPosition& position);
  Status Update(const StoredRecord& asRead, std::string_view bytes);
  Status Delete(const StoredRecord& asRead);

 private:
  struct Scan {
    std::string Sql;
    KeyLayout Key;  // Without segments for the order of positions.
    ReadAhead Fetched;
  };

  Status Read(Scan& scan, const KeyPlace& from, Reading reading, StoredRecord& found);
  Status Fetch(const Scan& scan, const KeyPlace& from, std::size_t limit,
               std::vector<ReadAhead::Entry>& entries);
  Status Change(const std::string& sql, const PostgresValues& values);

  PostgresConnection& connection_;
  StoredFile file_;
  std::vector<Scan> forward_, backward_;  // By key number.
  Scan step_;
  std::string insertSql_, updateSql_, deleteSql_;
};

}  // namespace podesk

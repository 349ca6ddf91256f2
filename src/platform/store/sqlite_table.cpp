/*
 * Runs the reads and writes of one keyed file through statements made for its table. A read that
 * finds a record leaves its query standing on it, and open_ tells which query that is, so the next
 * Seek or Step from that record is one step of it; from another place a query is started anew.
 * Every write first ends the open query, and a Seek or Step that finds nothing ends it too.
 */
#include "platform/store/sqlite_table.h"

#include "platform/store/stored_names.h"

namespace podesk {
namespace {

// Must match the SELECT lists below. Only the scans along a key have the third column.
enum Column { PositionColumn, RecordColumn, KeyColumn };

// For file 5 with two keys: INSERT INTO file5 (record, key0, key1) VALUES (?, ?, ?).
std::string InsertSql(const StoredFile& file) {
  std::string values = "?";
  for (std::size_t key = 0; key < file.Layout.Keys.size(); ++key) values += ", ?";
  return "INSERT INTO " + TableName(file) + " (record" + EachKey(file.Layout, "") + ") VALUES (" +
         values + ")";
}

std::string IndexSql(const std::string& table, const std::string& key, bool duplicates) {
  return std::string(duplicates ? "CREATE INDEX " : "CREATE UNIQUE INDEX ") + table + key + " ON " +
         table + " (" + key + ");";
}

// Comparing the whole old record makes the write miss a row that changed since it was read, and
// the store reports the miss as Conflict.
constexpr const char* IfUnchanged = " WHERE position = ? AND record = ?";

}  // namespace

SqliteTable::SqliteTable(sqlite3* database, const StoredFile& file)
    : database_(database),
      name_(TableName(file)),
      layout_(file.Layout),
      step_(database,
            "SELECT position, record FROM " + name_ + " WHERE position > ? ORDER BY position"),
      count_(database, "SELECT count(*) FROM " + name_),
      insert_(database, InsertSql(file)),
      update_(database, "UPDATE " + name_ + " SET record = ?" + IfUnchanged),
      updateWithKeys_(
          database, "UPDATE " + name_ + " SET record = ?" + EachKey(layout_, " = ?") + IfUnchanged),
      delete_(database, "DELETE FROM " + name_ + IfUnchanged) {
  for (int key = 0; key < std::ssize(layout_.Keys); ++key) {
    forward_.push_back(MakeScan(key, Direction::Forward));
    backward_.push_back(MakeScan(key, Direction::Backward));
  }
}

std::string SqliteTable::CreationScript(const StoredFile& file) {
  const std::string table = TableName(file);
  // AUTOINCREMENT keeps the position of a deleted record from being given out again, and the CHECK
  // keeps positions within the 32 bits of a RecordPosition.
  std::string script = "DROP TABLE IF EXISTS " + table + "; CREATE TABLE " + table +
                       " (position INTEGER PRIMARY KEY AUTOINCREMENT" +
                       " CHECK (position <= 0xFFFFFFFF), record BLOB NOT NULL" +
                       EachKey(file.Layout, " BLOB") + ");";
  for (std::size_t key = 0; key < file.Layout.Keys.size(); ++key) {
    script += IndexSql(table, KeyName(key), file.Layout.Keys[key].Duplicates);
  }
  return script;
}

// SQLite answers "(key, position) > (?, ?)" by walking through all equal keys. Asking for the rest
// of the equal keys and for the greater ones separately makes both a direct seek.
SqliteTable::Scan SqliteTable::MakeScan(int keyNumber, Direction direction) const {
  const bool forward = direction == Direction::Forward;
  const std::string key = KeyName(keyNumber);
  const std::string beyond = forward ? " >" : " <";
  const std::string select = "SELECT position, record, " + key + " FROM " + name_ + " WHERE " + key;
  const std::string order = forward ? " ORDER BY 3, 1" : " ORDER BY 3 DESC, 1 DESC";
  // Going forward from value B and position 7, FromRecord gives the records of B above position 7
  // and then those of greater keys. FromValue starts with the first record of B itself.
  return {.FromValue{database_, select + beyond + "= ?1" + order},
          .FromRecord{database_, select + " = ?1 AND position" + beyond + " ?2 UNION ALL " +
                                     select + beyond + " ?1" + order}};
}

int SqliteTable::Seek(int keyNumber, Direction direction, const KeyPlace& from,
                      StoredRecord& found) {
  const bool forward = direction == Direction::Forward;
  Scan& scan = (forward ? forward_ : backward_)[keyNumber];
  // The value is compared as well, because a place need not be that of a record.
  if (StandsOn(&scan, from.Position) && open_->Rows->Bytes(KeyColumn) == from.Value) {
    return TakeRow(open_->Rows->Next(), found);
  }
  EndReading();
  // Forward from BeforeAll, or backward from AfterAll, takes in the whole value. The opposite
  // pairs use FromRecord, where no position is above 2^32 or below 0, so the value's own records
  // are passed over.
  if (from.Position == (forward ? KeyPlace::BeforeAll : KeyPlace::AfterAll)) {
    open_ = {&scan.FromValue, &scan};
    return TakeRow(scan.FromValue.Start(from.Value), found);
  }
  open_ = {&scan.FromRecord, &scan};
  return TakeRow(scan.FromRecord.Start(from.Value, from.Position), found);
}

int SqliteTable::Step(RecordPosition after, StoredRecord& found) {
  if (StandsOn(nullptr, after)) return TakeRow(step_.Next(), found);
  EndReading();
  open_ = {&step_, nullptr};
  return TakeRow(step_.Start(after), found);
}

int SqliteTable::Count(std::int64_t& count) {
  const int code = count_.Start();
  if (code == SQLITE_ROW) count = count_.Integer(0);
  count_.Reset();
  return code;
}

void SqliteTable::EndReading() {
  if (open_) open_->Rows->Reset();
  open_.reset();
}

int SqliteTable::Insert(std::string_view bytes) {
  // SQLite does not define whether a running query sees rows that are changed under it.
  EndReading();
  return insert_.Start(bytes, layout_.IndexedValuesOf(bytes));
}

int SqliteTable::Update(const StoredRecord& asRead, std::string_view bytes) {
  EndReading();
  const auto keys = layout_.IndexedValuesOf(bytes);
  // With the same keys the key columns stay out of the UPDATE, so no index needs work.
  if (keys == layout_.IndexedValuesOf(asRead.Bytes))
    return update_.Start(bytes, asRead.Position, asRead.Bytes);
  return updateWithKeys_.Start(bytes, keys, asRead.Position, asRead.Bytes);
}

int SqliteTable::Delete(const StoredRecord& asRead) {
  EndReading();
  return delete_.Start(asRead.Position, asRead.Bytes);
}

bool SqliteTable::StandsOn(const Scan* along, std::int64_t position) const {
  return open_ && open_->Along == along && open_->Rows->Integer(PositionColumn) == position;
}

int SqliteTable::TakeRow(int code, StoredRecord& found) {
  if (code == SQLITE_ROW) {
    found.Position = static_cast<RecordPosition>(open_->Rows->Integer(PositionColumn));
    found.Bytes = open_->Rows->Bytes(RecordColumn);
  } else {
    EndReading();
  }
  return code;
}

}  // namespace podesk

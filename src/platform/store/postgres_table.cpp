/*
 * Turns one keyed file into SQL: the constructor builds the texts of the scans and changes once,
 * and the methods run them with fresh values. Seek and Step both end in Read, which either asks
 * the scan's read-ahead, with Fetch as its source, or fetches a single record. Insert, Update and
 * Delete first forget all that was read ahead, since a window holds good only while the file
 * stands still. Update and Delete work out their verdict inside the statement, so that a refusal
 * comes back as an ordinary row.
 */
#include "platform/store/postgres_table.h"

#include "platform/store/stored_names.h"

namespace podesk {
namespace {

// The order of the columns in the SELECT of ScanSql, by which Fetch picks them out.
enum Column { PositionColumn, RecordColumn };

std::string Parameter(std::size_t number) { return "$" + std::to_string(number); }

// The enumerator's value goes into the SQL text and Change casts it back, so both must be built
// with the same Status.
std::string Number(Status status) { return std::to_string(static_cast<int>(status)); }

// What a key's index holds. With the position as a column of its own, a plan made while the file
// was empty might walk through this whole index to find a record by its position.
std::string IndexedExpression(const FileLayout& layout, std::size_t keyNumber) {
  const std::string key = KeyName(keyNumber);
  // int8send gives eight bytes, the highest first, so equal keys sort by position: position 2 ends
  // the entry in 00 02 and position 258 in 01 02. A null key makes the whole expression null, and
  // no scan along that key finds the record.
  return layout.Keys[keyNumber].Duplicates ? "(" + key + " || int8send(position))" : key;
}

// The first $3 records beyond the key value $1 and the position $2.
std::string ScanSql(const StoredFile& file, const std::string& condition,
                    const std::string& order) {
  return "SELECT position, record FROM " + TableName(file) + " WHERE " + condition + " ORDER BY " +
         order + " LIMIT $3";
}

std::string KeyScanSql(const StoredFile& file, std::size_t keyNumber, Direction direction) {
  const bool forward = direction == Direction::Forward;
  const std::string beyond = forward ? " > " : " < ";
  const std::string indexed = IndexedExpression(file.Layout, keyNumber);
  // Both forms compare the key first and then the position. Going forward from value B and
  // position 0 finds the record B at position 7, and going on from B and 7 passes it.
  const std::string condition = file.Layout.Keys[keyNumber].Duplicates
                                    ? indexed + beyond + "($1 || int8send($2))"
                                    : "(" + indexed + ", position)" + beyond + "($1, $2)";
  // A unique key needs no position in the order, as no two records share a value. The order has to
  // match the index, or the server would sort before it applies the limit.
  return ScanSql(file, condition, forward ? indexed : indexed + " DESC");
}

// Of the record $1 with its key values from $2.
std::string InsertSql(const StoredFile& file) {
  std::string values = "$1";
  for (std::size_t key = 0; key < file.Layout.Keys.size(); ++key) {
    // The record takes $1, so key 0 is $2 and key 1 is $3.
    values += ", " + Parameter(key + 2);
  }
  // A record that meets a unique index gives no row instead of an error, and Insert takes the
  // missing row for a duplicate. The position drawn for it is spent all the same, which leaves a
  // gap.
  return "INSERT INTO " + TableName(file) + " (record" + EachKey(file.Layout, "") + ") VALUES (" +
         values + ") ON CONFLICT DO NOTHING RETURNING position";
}

// Gives the status of a change to the record at position $1, read as $2 and with the lock number
// $3, and makes the change if that is Ok. The lock is only tried, not kept: the server has room
// for a few thousand, and a unit may change many more records.
std::string ChangeSql(const StoredFile& file, const std::string& change,
                      const std::string& otherRefusals = {}) {
  // The first case that holds decides: locked, then changed or gone, then the other refusals. When
  // the lock is granted, the unlock returns true and its NOT makes the case false, so the check
  // moves on. A lock of this session's own does not stand in the way. MATERIALIZED has the verdict
  // worked out once for both its uses, and the change runs although the final SELECT does not
  // mention it.
  return "WITH verdict AS MATERIALIZED (SELECT CASE"
         " WHEN CASE WHEN pg_try_advisory_lock_shared($3) THEN NOT pg_advisory_unlock_shared($3)"
         " ELSE true END THEN " +
         Number(Status::RecordLocked) + " WHEN NOT EXISTS (SELECT FROM " + TableName(file) +
         " WHERE position = $1 AND record = $2) THEN " + Number(Status::Conflict) + otherRefusals +
         " ELSE 0 END AS status), change AS (" + change +
         " WHERE position = $1 AND (SELECT status FROM verdict) = 0) SELECT status FROM verdict";
}

// To the record $4 with its key values from $5.
std::string UpdateSql(const StoredFile& file) {
  std::string update = "UPDATE " + TableName(file) + " SET record = $4";
  std::string duplicates;
  for (std::size_t key = 0; key < file.Layout.Keys.size(); ++key) {
    // ChangeSql uses $1 to $3 and the record is $4, so key 0 is $5.
    const std::string equation = KeyName(key) + " = " + Parameter(key + 5);
    update += ", " + equation;
    if (file.Layout.Keys[key].Duplicates) continue;
    // Without the test of the position, a record that keeps its key value would count as its own
    // duplicate. A null value equals nothing and is never refused.
    duplicates += " WHEN EXISTS (SELECT FROM " + TableName(file) + " WHERE " + equation +
                  " AND position <> $1) THEN " + Number(Status::DuplicateKey);
  }
  return ChangeSql(file, update, duplicates);
}

}  // namespace

// The scan by position leaves $1 out of its text, though Fetch sends a value for it as for every
// scan.
PostgresTable::PostgresTable(PostgresConnection& connection, const StoredFile& file)
    : connection_(connection),
      file_(file),
      step_{ScanSql(file, "position > $2", "position"), {}, {Direction::Forward, file.Layout}},
      insertSql_(InsertSql(file)),
      updateSql_(UpdateSql(file)),
      deleteSql_(ChangeSql(file, "DELETE FROM " + TableName(file))) {
  for (std::size_t key = 0; key < file.Layout.Keys.size(); ++key) {
    // Each direction has a scan of its own, because a ReadAhead is sorted one way only.
    const auto scan = [&](Direction direction) {
      return Scan{
          KeyScanSql(file, key, direction), file.Layout.Keys[key], {direction, file.Layout}};
    };
    forward_.push_back(scan(Direction::Forward));
    backward_.push_back(scan(Direction::Backward));
  }
}

std::string PostgresTable::CreationScript(const StoredFile& file) {
  const std::string table = TableName(file);
  // Identity numbers start at 1, so position 0 lies before every record. They are not given out
  // again after a delete, and past the maximum an insert fails rather than starting over.
  std::string script = "DROP TABLE IF EXISTS " + table + "; CREATE TABLE " + table +
                       " (position bigint GENERATED ALWAYS AS IDENTITY (MAXVALUE 4294967295)" +
                       " PRIMARY KEY, record bytea NOT NULL" + EachKey(file.Layout, " bytea") +
                       ");";
  for (std::size_t key = 0; key < file.Layout.Keys.size(); ++key) {
    // The unique index is what lets ON CONFLICT in InsertSql notice a duplicate.
    script += file.Layout.Keys[key].Duplicates ? "CREATE INDEX ON " : "CREATE UNIQUE INDEX ON ";
    script += table + " (" + IndexedExpression(file.Layout, key) + ");";
  }
  return script;
}

Status PostgresTable::Seek(int keyNumber, Direction direction, const KeyPlace& from,
                           Reading reading, StoredRecord& found) {
  // The key number is used as an index without a check, so the caller must have made sure that the
  // file has this key.
  return Read((direction == Direction::Forward ? forward_ : backward_)[keyNumber], from, reading,
              found);
}

Status PostgresTable::Step(RecordPosition after, Reading reading, StoredRecord& found) {
  // The key value stays empty, and an `after` of 0 gives the first record.
  return Read(step_, {.Position = after}, reading, found);
}

Status PostgresTable::Count(std::int64_t& count) {
  PostgresRows rows;
  const Status status =
      connection_.Run("SELECT count(*) FROM " + TableName(file_), PostgresValues(), rows);
  // count(*) gives one row even for an empty table. After a failure `count` keeps its old value.
  if (status == Status::Ok) count = rows.Integer(0, 0);
  return status;
}

void PostgresTable::EndReading() {
  // Every scan has to forget, since one changed record can move or vanish in the order of any key.
  for (Scan& scan : forward_) scan.Fetched.Forget();
  for (Scan& scan : backward_) scan.Fetched.Forget();
  step_.Fetched.Forget();
}

Status PostgresTable::Insert(std::string_view bytes, RecordPosition& position) {
  EndReading();
  PostgresRows rows;
  const Status status =
      connection_.Run(insertSql_, PostgresValues(bytes, file_.Layout.IndexedValuesOf(bytes)), rows);
  if (status != Status::Ok) return status;
  if (rows.Count() == 0) return Status::DuplicateKey;
  // The caller's position is set only when the record is in the table.
  position = static_cast<RecordPosition>(rows.Integer(0, 0));
  return Status::Ok;
}

Status PostgresTable::Update(const StoredRecord& asRead, std::string_view bytes) {
  // The order of these values is that of the parameters: $1 to $3 for ChangeSql, then the record
  // and its keys for UpdateSql.
  return Change(updateSql_,
                PostgresValues(asRead.Position, asRead.Bytes, LockNumber(file_, asRead.Position),
                               bytes, file_.Layout.IndexedValuesOf(bytes)));
}

Status PostgresTable::Delete(const StoredRecord& asRead) {
  return Change(deleteSql_,
                PostgresValues(asRead.Position, asRead.Bytes, LockNumber(file_, asRead.Position)));
}

Status PostgresTable::Read(Scan& scan, const KeyPlace& from, Reading reading, StoredRecord& found) {
  const auto fetch = [&](std::size_t limit, std::vector<ReadAhead::Entry>& entries) {
    return Fetch(scan, from, limit, entries);
  };
  // std::cref spares a copy of the closure, which outlives the call. A single read goes past the
  // windows and leaves them as they are.
  if (reading == Reading::Ahead) return scan.Fetched.Seek(from, found, std::cref(fetch));

  std::vector<ReadAhead::Entry> entries;
  if (const Status status = fetch(1, entries); status != Status::Ok) return status;
  if (entries.empty()) return Status::EndOfFile;
  found = std::move(entries.front().Record);
  return Status::Ok;
}

Status PostgresTable::Fetch(const Scan& scan, const KeyPlace& from, std::size_t limit,
                            std::vector<ReadAhead::Entry>& entries) {
  PostgresRows rows;
  const Status status = connection_.Run(
      scan.Sql, PostgresValues(from.Value, from.Position, static_cast<std::int64_t>(limit)), rows);
  if (status != Status::Ok) return status;
  entries.reserve(rows.Count());
  for (int row = 0; row < rows.Count(); ++row) {
    const auto position = static_cast<RecordPosition>(rows.Integer(row, PositionColumn));
    const std::string_view bytes = rows.Bytes(row, RecordColumn);
    // One record that does not fit the layout fails the whole fetch, even if it lies well beyond
    // the one sought. Both callers then drop the entries gathered so far.
    if (!file_.Layout.Admits(bytes)) return Status::DamagedFile;
    // The place is worked out from the record, so that a later seek can be compared with it
    // without asking the server. The bytes are copied because the view ends with `rows`.
    entries.push_back({{scan.Key.ValueOf(bytes), position}, {position, std::string(bytes)}});
  }
  return Status::Ok;
}

Status PostgresTable::Change(const std::string& sql, const PostgresValues& values) {
  EndReading();
  PostgresRows rows;
  const Status status = connection_.Run(sql, values, rows);
  // The verdict is exactly one row, also when nothing was changed.
  return status == Status::Ok ? static_cast<Status>(rows.Integer(0, 0)) : status;
}

}  // namespace podesk

/*
 * Checks that reading on to the next record is not much slower when all records have the same key
 * value. One file of 20,000 records has two keys, and the same records are read along each, so
 * that only the key makes the difference. This is done on SQLite and PostgreSQL, with and without
 * a snapshot around the reads.
 */
#include "common/numbers.h"
#include "figures.h"
#include "support/bare_database.h"
#include "yardstick.h"

namespace podesk::bench {
namespace {

using test::StoreKind;

void ReadAlong(KeyedFile& file, int keyNumber, int expected) {
  int count = 0;
  // Each record read adds one, and the status after the last one ends the loop: three records give
  // a count of 3.
  for (Status status = file.Get(Operation::GetFirst, keyNumber); status == Status::Ok; ++count) {
    status = file.Get(Operation::GetNext, keyNumber);
  }
  // Any error ends the loop too, so without this a broken scan would look fast.
  if (count != expected) throw std::runtime_error("the scan ended early");
}

// Both keys allow duplicates: on key 0 all values are equal, on key 1 none are.
void GetNextAmongEqualKeys(benchmark::State& state, StoreKind kind, bool inSnapshot) {
  constexpr int RecordCount = 20000;
  // Segments are a position, counted from 1, and a length. Record 7 is EQUAL00007 filled up to 100
  // characters: key 0 is EQUAL, key 1 is 00007.
  const FileLayout layout{
      100,
      {{.Segments = {{1, 5}}, .Duplicates = true}, {.Segments = {{6, 5}}, .Duplicates = true}}};
  std::vector<std::string> records;
  for (int number = 0; number < RecordCount; ++number) {
    records.push_back(FitText("EQUAL" + ZeroPadNumber(number, 5), layout.RecordLength));
  }
  const test::BareDatabase database(kind);
  test::Session session(database);
  const auto file = session.Make("F", layout, records);

  double equal = 0, distinct = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::optional<ScopedTransaction> snapshot;
    // The snapshot lasts to the end of the iteration, so both scans run within it.
    if (inSnapshot) snapshot.emplace(session.Records(), TransactionKind::Snapshot);
    equal += SecondsOf([&] { ReadAlong(*file, 0, RecordCount); });
    distinct += SecondsOf([&] { ReadAlong(*file, 1, RecordCount); });
  }
  ReportFigure(state, "times as long as among distinct keys", equal / distinct, 1.5);
}

// Real time, because a database server works outside this process and its processor time would not
// show here.
#define GET_NEXT(name, ...) \
  BENCHMARK_CAPTURE(GetNextAmongEqualKeys, name, __VA_ARGS__)->UseRealTime()->Iterations(5)
GET_NEXT(sqlite, StoreKind::Sqlite, false);
GET_NEXT(sqlite_snapshot, StoreKind::Sqlite, true);
GET_NEXT(postgres, StoreKind::Postgres, false);
GET_NEXT(postgres_snapshot, StoreKind::Postgres, true);

}  // namespace
}  // namespace podesk::bench

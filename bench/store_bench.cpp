#include <benchmark/benchmark.h>

#include <chrono>

#include "big_company.h"
#include "common/numbers.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "suite/insist.h"
#include "support/bare_database.h"

namespace podesk::bench {
namespace {

using test::StoreKind;
using Seconds = std::chrono::duration<double>;

template <typename Work>
Seconds TimeOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

void ReadAlong(KeyedFile& file, int keyNumber, int expected) {
  int count = 0;
  for (Status status = file.Get(Operation::GetFirst, keyNumber); status == Status::Ok; ++count) {
    status = file.Get(Operation::GetNext, keyNumber);
  }
  if (count != expected) throw std::runtime_error("the scan ended early");
}

// Both keys allow duplicates: on key 0 all values are equal, on key 1 none are.
void GetNextAmongEqualKeys(benchmark::State& state, StoreKind kind, bool inSnapshot) {
  constexpr int RecordCount = 20000;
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

  Seconds equal{}, distinct{};
  for ([[maybe_unused]] auto iteration : state) {
    std::optional<ScopedTransaction> snapshot;
    if (inSnapshot) snapshot.emplace(session.Records(), TransactionKind::Snapshot);
    equal += TimeOf([&] { ReadAlong(*file, 0, RecordCount); });
    distinct += TimeOf([&] { ReadAlong(*file, 1, RecordCount); });
  }
  state.counters["seconds_a_step"] = equal.count() / RecordCount / state.iterations();
  state.counters["of_distinct_keys"] = equal / distinct;
}

#define GET_NEXT(name, ...)                                   \
  BENCHMARK_CAPTURE(GetNextAmongEqualKeys, name, __VA_ARGS__) \
      ->Unit(benchmark::kMillisecond)                         \
      ->UseRealTime()                                         \
      ->Iterations(5)
GET_NEXT(sqlite, StoreKind::Sqlite, false);
GET_NEXT(sqlite_snapshot, StoreKind::Sqlite, true);
GET_NEXT(postgres, StoreKind::Postgres, false);
GET_NEXT(postgres_snapshot, StoreKind::Postgres, true);

constexpr int OrderCount = 50000, OrdersPerSerialNumber = 100;

// The reads of the open order report and nothing else of it.
class ReportReads {
 public:
  explicit ReportReads(StoreKind kind) : company_(kind) {
    FillCompany(company_, OrderCount);
    std::vector<Record> serialNumbers;
    for (int order = 1; order <= OrderCount; order += OrdersPerSerialNumber) {
      serialNumbers.push_back(test::MakeRecord("POSER", {{"order", ZeroPadNumber(order, 5)}}));
    }
    company_.AddAll("POSER", serialNumbers);
  }

  void Run() {
    const ScopedTransaction snapshot(company_.Records(), TransactionKind::Snapshot);
    int details = 0;
    for (Status status = headers_->Get(Operation::GetFirst, 0); status == Status::Ok;
         status = headers_->Get(Operation::GetNext, 0)) {
      const Record header(headers_->CurrentRecord());
      LookUpCodes(header);
      for (KeyedFile* file : {lines_.get(), jobLines_.get(), serialNumbers_.get()}) {
        details += CountMatching(*file, header[OrderHeader::OrderNumber]);
      }
    }
    if (details != OrderCount * LinesPerOrder + OrderCount / OrdersPerSerialNumber) {
      throw std::runtime_error("records are missing");
    }
  }

 private:
  void LookUpCodes(const Record& header) {
    const auto find = [](KeyedFile& file, int keyNumber, std::string_view code) {
      suite::Insist(file.Get(Operation::GetEqual, keyNumber, code), code);
    };
    find(*vendors_, 0, header[OrderHeader::VendorBlock.Key]);
    find(*classes_, 0, header[OrderHeader::ClassKey]);
    find(*branches_, 0, header[OrderHeader::BranchKey]);
    find(*responsibilities_, 0, header[OrderHeader::ResponsibilityKey]);
    for (int keyNumber = 0; keyNumber < 3; ++keyNumber) find(*defaults_, keyNumber, "A");
  }

  static int CountMatching(KeyedFile& file, std::string_view order) {
    int count = 0;
    Status status = file.Get(Operation::GetGreaterOrEqual, 0, order);
    for (; status == Status::Ok && file.CurrentKey().starts_with(order); ++count) {
      status = file.Get(Operation::GetNext, 0);
    }
    return count;
  }

  test::TestCompany company_;
  std::unique_ptr<KeyedFile> headers_ = company_.Open("POHDR"), lines_ = company_.Open("POLIN"),
                             jobLines_ = company_.Open("POJC"),
                             serialNumbers_ = company_.Open("POSER"),
                             vendors_ = company_.Open("APVEND"),
                             classes_ = company_.Open("APCLASS"),
                             branches_ = company_.Open("APBRANCH"),
                             responsibilities_ = company_.Open("APRSPB"),
                             defaults_ = company_.Open("APDEFLTS");
};

// May take 3 times as long on PostgreSQL. Each store's best round counts.
void ReadsOfTheOpenOrderReport(benchmark::State& state) {
  ReportReads onSqlite(StoreKind::Sqlite), onPostgres(StoreKind::Postgres);
  Seconds sqlite = Seconds::max(), postgres = Seconds::max();
  for ([[maybe_unused]] auto iteration : state) {
    sqlite = std::min(sqlite, TimeOf([&] { onSqlite.Run(); }));
    postgres = std::min(postgres, TimeOf([&] { onPostgres.Run(); }));
  }
  state.counters["sqlite_seconds"] = sqlite.count();
  state.counters["postgres_seconds"] = postgres.count();
  state.counters["of_sqlite"] = postgres / sqlite;
}
BENCHMARK(ReadsOfTheOpenOrderReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace podesk::bench

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>

#include "big_company.h"
#include "entry/order_store.h"
#include "records/order_line.h"
#include "support/rig.h"

namespace podesk::bench {
namespace {

template <typename Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string InquiryKeys(std::string_view number) { return Join("<F2><Alt-I><PgDn*2>", number); }

// From F1 to the screen. The aim is a quarter of a second.
void LongOrder(benchmark::State& state, bool saves) {
  constexpr int LineCount = 3000;
  test::TestCompany company;
  FillCompany(company, 500);
  std::vector<Record> lines;
  for (int line = LinesPerOrder + 1; line <= LineCount; ++line)
    lines.push_back(OrderLineOf(1, line));
  company.AddAll(OrderLine::FileName, lines);
  test::Rig rig(company);
  rig.Start("ORDLOAD");
  for (auto _ : state) {
    rig.Press(InquiryKeys("1"));
    if (saves) rig.Press("<F1><Alt-C>");
    state.SetIterationTime(SecondsOf([&] { rig.Press(Key::F1); }));
    if (rig.Tones() > 0) state.SkipWithError(rig.Line(MessageRow).c_str());
  }
}
BENCHMARK_CAPTURE(LongOrder, Open3000Lines, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongOrder, Save3000Lines, true)->UseManualTime()->Unit(benchmark::kMillisecond);

// A buyer in a company whose orders are all new, five of them for the item RARE.
class Buyer {
 public:
  explicit Buyer(int orderCount) {
    FillCompany(company_, orderCount, "NN");
    company_.Add("IVMAST", {{"item", "RARE"}});
    company_.Add("IVLOC", {{"item", "RARE"}, {"location", "00001"}});
    for (int order = orderCount; order > 0; order -= orderCount / 5) {
      company_.Add(OrderLine::FileName, OrderLineOf(order, 1).Set(OrderLine::ItemKey, "RARE"));
    }
    rig_.Start("ORDLOAD");
  }

  double SecondsFor(const std::string& preparation, Key key) {
    rig_.Press("<Alt-1>" + preparation);
    return SecondsOf([&] { rig_.Press(key); });
  }

 private:
  test::TestCompany company_;
  test::Rig rig_{company_};
};

// The time of one key among 50,000 orders. The aim is at most twice that among 500.
void Lookup(benchmark::State& state, const std::string& preparation, Key key) {
  static Buyer small(500), large(50'000);
  double smallSeconds = 0, largeSeconds = 0;
  for (auto _ : state) {
    smallSeconds += small.SecondsFor(preparation, key);
    const double seconds = large.SecondsFor(preparation, key);
    largeSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["vs_500_orders"] = largeSeconds / smallSeconds;
}

void AsLookup(benchmark::internal::Benchmark* lookup) {
  lookup->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(Lookup, OrderByNumber, InquiryKeys("250"), Key::F1)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, OrderByVendor, "<F2><Alt-I>250", Key::F1)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, NextOrder, "<F2><Alt-I>250<F1><Alt-N>", Key::F1)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, Vendor, "<F2>250", Key::Enter)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, Item, "<F2><Alt-2>RARE", Key::Enter)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, Available, "<F2><Alt-2>RARE<Enter>1", Key::Enter)->Apply(AsLookup);

// The yardstick for a save: the same rows under the same keys, and just as durable.
class PlainSql {
 public:
  explicit PlainSql(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    database_.reset(database);
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE orders (record BLOB, number BLOB UNIQUE, vendor BLOB, status BLOB, flag "
        "BLOB);"
        "CREATE INDEX by_vendor ON orders (vendor, number);"
        "CREATE INDEX by_status ON orders (status, number);"
        "CREATE INDEX by_flag ON orders (flag, number);"
        "CREATE TABLE lines (record BLOB, number BLOB, item BLOB);"
        "CREATE INDEX by_order ON lines (number); CREATE INDEX by_item ON lines (item, number);");
    insertHeader_ = Prepare("INSERT INTO orders VALUES (?, ?, ?, ?, ?)");
    insertLine_ = Prepare("INSERT INTO lines VALUES (?, ?, ?)");
  }

  void Save(const StoredOrder& order) {
    using namespace OrderHeader;
    Execute("BEGIN IMMEDIATE");
    Insert(insertHeader_, order.Header,
           {OrderNumber, VendorBlock.Key, OrderHeader::OrderStatus, SelectionFlag});
    for (const Record& line : order.Lines) {
      Insert(insertLine_, line, {OrderLine::OrderNumber, OrderLine::ItemKey});
    }
    Execute("COMMIT");
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  void Insist(bool succeeded) {
    if (!succeeded) throw std::runtime_error(sqlite3_errmsg(database_.get()));
  }

  void Execute(const char* sql) {
    Insist(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Insist(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    return {statement, sqlite3_finalize};
  }

  void Insert(const Statement& insert, const Record& record,
              std::initializer_list<TextField> keys) {
    int parameter = 0;
    const auto bind = [&](std::string_view bytes) {
      sqlite3_bind_blob(insert.get(), ++parameter, bytes.data(), Length(bytes), SQLITE_STATIC);
    };
    bind(record.Bytes());
    for (const TextField key : keys) bind(record[key]);
    Insist(sqlite3_step(insert.get()) == SQLITE_DONE);
    sqlite3_reset(insert.get());
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
  Statement insertHeader_{nullptr, sqlite3_finalize}, insertLine_{nullptr, sqlite3_finalize};
};

// Add, with its number from the counter. The aim is at most three times plain SQL.
void Save10Lines(benchmark::State& state) {
  test::TestCompany company;
  FillCompany(company, 0);
  PlainSql plain(company.Root() / "plain.db");
  test::Rig(company).Start([&](Frame& frame) {
    const entry::OrderStore store(frame);
    double ownSeconds = 0, plainSeconds = 0;
    int number = 0;
    for (auto _ : state) {
      StoredOrder order{.Header = OrderHeaderOf(++number, "NN").Clear(OrderHeader::OrderNumber)};
      for (int line = 1; line <= LinesPerOrder; ++line) {
        order.Lines.push_back(OrderLineOf(number, line));
      }
      const double seconds = SecondsOf([&] {
        if (store.Add(order) != entry::SaveResult::Saved) state.SkipWithError("not saved");
      });
      state.SetIterationTime(seconds);
      ownSeconds += seconds;
      plainSeconds += SecondsOf([&] { plain.Save(order); });
    }
    state.counters["vs_plain_sql"] = ownSeconds / plainSeconds;
  });
}
BENCHMARK(Save10Lines)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace podesk::bench

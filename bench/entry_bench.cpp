/*
 * Times the keys that a buyer waits for at order entry, and the saving of orders. The screens are
 * driven through a rig: the keys that lead up to the measured one are pressed off the clock, and
 * only the last is timed. Lookups run the same key in a small and a large company and report the
 * ratio, so they show growth rather than the speed of the machine. Save10Lines calls the order
 * store directly and compares it with the same inserts in plain SQL.
 */
#include <memory>

#include "big_company.h"
#include "entry/order_store.h"
#include "figures.h"
#include "records/order_line.h"
#include "support/rig.h"
#include "yardstick.h"

namespace podesk::bench {
namespace {

// The two PgDn come before an order number. OrderByVendor leaves them out to look for vendor 250
// instead.
std::string InquiryKeys(std::string_view number) { return Join("<F2><Alt-I><PgDn*2>", number); }

// From F1 to the screen.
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
  double slowest = 0;
  for (auto _ : state) {
    rig.Press(InquiryKeys("1"));
    // When saving, this F1 opens the order off the clock, and the timed F1 below saves it.
    // Otherwise the timed F1 is the one that opens it.
    if (saves) rig.Press("<F1><Alt-C>");
    const double seconds = SecondsOf([&] { rig.Press(Key::F1); });
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
    // A tone counts as a failure, since a refused key would otherwise pass for a fast one. The
    // message row tells why.
    if (rig.Tones() > 0) state.SkipWithError(rig.Line(MessageRow).c_str());
  }
  ReportFigure(state, "slowest, ms", slowest * 1000, 250);
}
BENCHMARK_CAPTURE(LongOrder, Open3000Lines, false)->UseManualTime();
BENCHMARK_CAPTURE(LongOrder, Save3000Lines, true)->UseManualTime();

// A buyer in a company whose orders are all new, five of them for the item RARE.
class Buyer {
 public:
  explicit Buyer(int orderCount) {
    FillCompany(company_, orderCount, "NN");
    company_.Add("IVMAST", {{"item", "RARE"}});
    company_.Add("IVLOC", {{"item", "RARE"}, {"location", "00001"}});
    // Goes down in fifths: 500, 400, 300, 200 and 100. The count must be a multiple of 5 and above
    // 0 for exactly five orders; below 5 the step would be 0 and the loop would not end. Each of
    // these orders gets the line in addition to its ten.
    for (int order = orderCount; order > 0; order -= orderCount / 5) {
      company_.Add(OrderLine::FileName, OrderLineOf(order, 1).Set(OrderLine::ItemKey, "RARE"));
    }
    rig_.Start("ORDLOAD");
  }

  double SecondsFor(const std::string& preparation, Key key) {
    // The rig carries on from the lookup before, which may have ended after an Alt-2, so each
    // preparation begins with Alt-1. None of this is timed.
    rig_.Press("<Alt-1>" + preparation);
    return SecondsOf([&] { rig_.Press(key); });
  }

 private:
  // Must be declared before the rig, which is built on it and has to be destroyed first.
  test::TestCompany company_;
  test::Rig rig_{company_};
};

// The time of one key among 50,000 orders.
void Lookup(benchmark::State& state, const std::string& preparation, Key key) {
  // Static, so that the two companies are filled once and then serve all the lookups below.
  static Buyer small(500), large(50'000);
  double smallSeconds = 0, largeSeconds = 0;
  for (auto _ : state) {
    // The two sizes take turns, so that a slow spell of the machine affects both sums. Only the
    // large company gives the reported time.
    smallSeconds += small.SecondsFor(preparation, key);
    const double seconds = large.SecondsFor(preparation, key);
    largeSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  ReportFigure(state, "times as long as among 500 orders", largeSeconds / smallSeconds, 2);
}

void AsLookup(benchmark::internal::Benchmark* lookup) { lookup->UseManualTime()->Iterations(500); }
BENCHMARK_CAPTURE(Lookup, OrderByNumber, InquiryKeys("250"), Key::F1)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, OrderByVendor, "<F2><Alt-I>250", Key::F1)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, NextOrder, "<F2><Alt-I>250<F1><Alt-N>", Key::F1)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, Vendor, "<F2>250", Key::Enter)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, Item, "<F2><Alt-2>RARE", Key::Enter)->Apply(AsLookup);
BENCHMARK_CAPTURE(Lookup, Available, "<F2><Alt-2>RARE<Enter>1", Key::Enter)->Apply(AsLookup);

// The whole order is one transaction, so that it costs one commit. IMMEDIATE takes the write lock
// at the start.
void SaveInPlainSql(PlainSql& sql, const StoredOrder& order) {
  sql.Execute("BEGIN IMMEDIATE");
  sql.InsertOrder(order.Header);
  for (const Record& line : order.Lines) sql.InsertLine(line);
  sql.Execute("COMMIT");
}

// Add, with its number from the counter. The aim is at most three times plain SQL.
void Save10Lines(benchmark::State& state) {
  test::TestCompany company;
  // No orders: the codes, vendors and items are there, and the counter stands at 1.
  FillCompany(company, 0);
  PlainSql plain(company.Root() / "plain.db");
  test::Rig(company).Start([&](Frame& frame) {
    const entry::OrderStore store(frame);
    double ownSeconds = 0, plainSeconds = 0;
    int number = 0;
    for (auto _ : state) {
      // The header goes in without a number, so that Add has to take one from the counter. The
      // local number only picks the vendor, dates and items.
      StoredOrder order{.Header = OrderHeaderOf(++number, "NN").Clear(OrderHeader::OrderNumber)};
      for (int line = 1; line <= LinesPerOrder; ++line) {
        order.Lines.push_back(OrderLineOf(number, line));
      }
      const double seconds = SecondsOf([&] {
        if (store.Add(order) != entry::SaveResult::Saved) state.SkipWithError("not saved");
      });
      state.SetIterationTime(seconds);
      ownSeconds += seconds;
      plainSeconds += SecondsOf([&] { SaveInPlainSql(plain, order); });
    }
    ReportFigure(state, "times as long as plain SQL", ownSeconds / plainSeconds, 3);
  });
}
BENCHMARK(Save10Lines)->UseManualTime()->Iterations(2000);

}  // namespace
}  // namespace podesk::bench

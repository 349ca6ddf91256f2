// Posting changes and purging orders, at three sizes. "per_order_vs_smallest" is the time for an
// order against that in the smallest company: near 1 when the time grows in proportion to the work.

#include <benchmark/benchmark.h>

#include <chrono>

#include "big_company.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "support/rig.h"

namespace podesk::bench {
namespace {

constexpr int SmallestCompany = 500;

Record ChangeTo(const Record& line) {
  const TextField shared = Spanning(PendingChange::OrderNumber, PendingChange::UnitCost);
  return Record(PendingChange::RecordLength)
      .Set(shared, line[shared])
      .Set(PendingChange::QuantityChange, "1")
      .Set(PendingChange::Account, line[OrderLine::Account]);
}

// The keys must leave that file empty.
double SecondsToEmpty(test::TestCompany& company, std::string_view file, std::string_view program,
                      std::string_view keys) {
  test::Rig rig(company);
  rig.Start(program);
  const auto start = std::chrono::steady_clock::now();
  rig.Press(keys);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  if (!company.All(file).empty())
    throw std::runtime_error(Join(program, " left records in ", file));
  return taken.count();
}

double SecondsToPostAChangeToEach(int orderCount) {
  test::TestCompany company;
  FillCompany(company, orderCount);
  std::vector<Record> changes;
  for (int order = 1; order <= orderCount; ++order) {
    changes.push_back(ChangeTo(OrderLineOf(order, order % LinesPerOrder + 1)));
  }
  company.AddAll(PendingChange::FileName, changes);
  return SecondsToEmpty(company, PendingChange::FileName, "CHGPOST", "<Down><Enter>");
}

double SecondsToPurgeAll(int orderCount) {
  test::TestCompany company;
  FillCompany(company, orderCount, "C ");
  return SecondsToEmpty(company, OrderHeader::FileName, "ORDCLEAN",
                        "12/31/99<Enter><Enter><Enter>");
}

void Growth(benchmark::State& state, double (*seconds)(int orderCount)) {
  const int orderCount = static_cast<int>(state.range(0));
  const double yardstick = seconds(SmallestCompany) / SmallestCompany;
  for ([[maybe_unused]] auto iteration : state) {
    const double taken = seconds(orderCount);
    state.SetIterationTime(taken);
    state.counters["us_per_order"] = taken / orderCount * 1e6;
    state.counters["per_order_vs_smallest"] = taken / orderCount / yardstick;
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(5'000)->Arg(50'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Growth, PostChanges, SecondsToPostAChangeToEach)->Apply(Sizes);
BENCHMARK_CAPTURE(Growth, PurgeOrders, SecondsToPurgeAll)->Apply(Sizes);

}  // namespace
}  // namespace podesk::bench

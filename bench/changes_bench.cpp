// Posting changes and purging orders must grow in proportion to the work. Every order is a commit,
// so most of the time on the clock is spent waiting for the disk; processor time is compared.

#include <chrono>
#include <ctime>

#include "big_company.h"
#include "figures.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "support/rig.h"

namespace podesk::bench {
namespace {

// The size of the yardstick run, against which the larger run is compared.
constexpr int SmallCompany = 1000;

struct Seconds {
  double Clock, Processor;
};

// Makes a change of quantity by 1 to an existing line.
Record ChangeTo(const Record& line) {
  // Copies all fields from the order number to the unit cost as one block. This relies on both
  // records having these fields at the same places; the account lies outside the block and is set
  // by itself.
  const TextField shared = Spanning(PendingChange::OrderNumber, PendingChange::UnitCost);
  return Record(PendingChange::RecordLength)
      .Set(shared, line[shared])
      .Set(PendingChange::QuantityChange, "1")
      .Set(PendingChange::Account, line[OrderLine::Account]);
}

// The keys must leave that file empty.
Seconds SecondsToEmpty(test::TestCompany& company, std::string_view file, std::string_view program,
                       std::string_view keys) {
  test::Rig rig(company);
  rig.Start(program);
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t processorStart = std::clock();
  rig.Press(keys);
  // Both clocks are read before the file is checked, so that reading it does not count. std::clock
  // covers the processor time of the whole process.
  const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  if (!company.All(file).empty())
    throw std::runtime_error(Join(program, " left records in ", file));
  return {taken.count(), processor};
}

Seconds SecondsToPostAChangeToEach(int orderCount) {
  test::TestCompany company;
  FillCompany(company, orderCount);
  std::vector<Record> changes;
  for (int order = 1; order <= orderCount; ++order) {
    changes.push_back(ChangeTo(OrderLineOf(order, order % LinesPerOrder + 1)));
  }
  company.AddAll(PendingChange::FileName, changes);
  return SecondsToEmpty(company, PendingChange::FileName, "CHGPOST", "<Down><Enter>");
}

Seconds SecondsToPurgeAll(int orderCount) {
  test::TestCompany company;
  // All orders get the same status because the check afterwards allows no header to remain.
  FillCompany(company, orderCount, "C ");
  return SecondsToEmpty(company, OrderHeader::FileName, "ORDCLEAN",
                        "12/31/99<Enter><Enter><Enter>");
}

// Divides the processor time by the growth in orders. At 50,000 orders the scale is 50: if the
// yardstick took 2 seconds and this run 120, the figure is 120 / 50 / 2 = 1.2, within the limit of
// 1.5.
void Growth(benchmark::State& state, Seconds (*seconds)(int orderCount)) {
  const int orderCount = static_cast<int>(state.range(0));
  const double scale = static_cast<double>(orderCount) / SmallCompany;
  const Seconds yardstick = seconds(SmallCompany);
  for ([[maybe_unused]] auto iteration : state) {
    const Seconds taken = seconds(orderCount);
    state.SetIterationTime(taken.Clock);
    ReportFigure(state, "processor time an order, against 1,000 orders",
                 taken.Processor / scale / yardstick.Processor, 1.5);
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  // One iteration builds and empties a whole company. Manual time keeps the filling out of the
  // reported time, which is that of the keys alone.
  benchmark->Arg(50'000)->Iterations(1)->UseManualTime();
}

BENCHMARK_CAPTURE(Growth, PostChanges, SecondsToPostAChangeToEach)->Apply(Sizes);
BENCHMARK_CAPTURE(Growth, PurgeOrders, SecondsToPurgeAll)->Apply(Sizes);

}  // namespace
}  // namespace podesk::bench

#include "big_company.h"
#include "figures.h"
#include "records/order_line.h"
#include "support/rig.h"
#include "yardstick.h"

namespace podesk::bench {
namespace {

constexpr int OrderCount = 1000, SerialCount = 2000;

// Adds a serialised line to order 1 and keys in its dates and all of its serial numbers.
void EnterReceipt(test::TestCompany& company, test::Rig& rig) {
  constexpr int RowsPerPage = 15;
  company.Add(OrderLine::FileName,
              OrderLineOf(1, LinesPerOrder + 1)
                  .Set(OrderLine::QuantityRemaining, std::to_string(SerialCount))
                  .Set(OrderLine::ItemTypeFlag, 'Y'));
  rig.Start("PICKLOAD").Press("1<F1><PgDn><Enter*5><Alt-3>");
  for (int number = 1; number <= SerialCount; ++number) {
    rig.Press(std::to_string(number)).Press(number % RowsPerPage == 0 ? Key::PgDn : Key::Down);
  }
  rig.Press("<Esc><Alt-S>");
}

// From F1 until the screen answers. One serial number changes each time, so that all of them are
// deleted and inserted anew.
void SelectOrderWithSerialNumbers(benchmark::State& state) {
  test::TestCompany company;
  FillCompany(company, OrderCount);
  test::Rig rig(company);
  EnterReceipt(company, rig);
  double total = 0;
  int round = 0;
  for ([[maybe_unused]] auto iteration : state) {
    rig.Press(Join("<Alt-3>R", std::to_string(++round), "<Esc>"));
    const double taken = SecondsOf([&] { rig.Press(Key::F1); });
    state.SetIterationTime(taken);
    total += taken;
  }
  if (std::ssize(company.All(SerialLine::FileName)) != SerialCount) {
    state.SkipWithError("the order was not selected");
  }
  ReportFigure(state, "2,000 serial numbers, ms", total / round * 1000, 250);
}
BENCHMARK(SelectOrderWithSerialNumbers)->UseManualTime();

}  // namespace
}  // namespace podesk::bench

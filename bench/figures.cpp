/*
 * Prints the measured figures as a Markdown table and makes the program fail if one misses its
 * limit. ReportFigure puts a figure and its limit into the counters of the benchmark's state; the
 * library hands them to TableReporter with the finished run, and there the two are paired again by
 * name. The reporter remembers whether a row was missed, and main turns that into the exit code
 * once all benchmarks have run.
 */
#include "figures.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace podesk::bench {
namespace {

// A figure travels as two counters.
constexpr const char* LimitSuffix = ", limit";

class TableReporter final : public benchmark::BenchmarkReporter {
 public:
  bool AllMet() const { return allMet_; }

  // Prints the head of the table. Returning true tells the library to go on and run the
  // benchmarks.
  bool ReportContext(const Context& /*context*/) override {
    std::cout
        << "| Benchmark | Time, ms | Figure | Measured | Limit | |\n|---|--:|---|--:|--:|---|\n";
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The bar fills the two number columns with blanks, so that an error row has as many columns
      // as the others.
      if (run.error_occurred) Row(run, run.error_message, " | ", false);
      for (const auto& [what, measured] : run.counters) {
        // The limits are in the same map. For "x, limit" this looks for "x, limit, limit", finds
        // nothing and skips it, so each figure gets one row.
        const auto limit = run.counters.find(what + LimitSuffix);
        if (limit == run.counters.end()) continue;
        Row(run, what, Number(measured) + " | " + Number(limit->second), measured <= limit->second);
      }
    }
  }

 private:
  static std::string Number(double value) {
    // Three digits would turn 1234.5 into 1.23e+03, so from 1000 up there are six.
    return (std::ostringstream() << std::setprecision(value < 1000 ? 3 : 6) << value).str();
  }

  void Row(const Run& run, const std::string& what, const std::string& numbers, bool met) {
    const benchmark::BenchmarkName& name = run.run_name;
    // The library gives the time of all iterations together in seconds: 0.5 seconds over 20
    // iterations is 25 ms.
    const double milliseconds =
        run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
    std::cout << "| " << name.function_name << (name.args.empty() ? "" : "/") << name.args << " | "
              << Number(milliseconds) << " | " << what << " | " << numbers << " | "
              << (met ? "met" : "MISSED") << " |" << std::endl;
    allMet_ = allMet_ && met;
  }

  bool allMet_ = true;
};

}  // namespace

void ReportFigure(benchmark::State& state, const std::string& what, double measured, double limit) {
  state.counters[what] = measured;
  state.counters[what + LimitSuffix] = limit;
}

}  // namespace podesk::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  podesk::bench::TableReporter table;
  benchmark::RunSpecifiedBenchmarks(&table);
  return table.AllMet() ? 0 : 1;
}

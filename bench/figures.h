#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace podesk::bench {

// Enters a figure in the table that is printed at the end. One above its limit fails the run.
void ReportFigure(benchmark::State& state, const std::string& what, double measured, double limit);

}  // namespace podesk::bench

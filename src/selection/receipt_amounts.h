#pragma once

// The totals of what is to be received, and whether they balance.

#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "frame/common_block.h"

namespace podesk::selection {

// Single precision puts it just below half a cent, so that half a cent counts.
inline constexpr double BalanceTolerance = 0.005F;

inline bool IsSignificant(double value) { return std::abs(value) > BalanceTolerance; }

// Each row's amount is rounded to cents.
double LineSubtotal(std::span<const Record> lineRows);
double JobCostTotal(std::span<const Record> jobCostRows);

// Why the lines do not balance to the job-cost total in the company's mode; nothing when they do.
// A line without a unit cost counts with its quantity.
std::optional<std::string_view> CheckJobCostBalance(std::span<const Record> lineRows,
                                                    double jobCostTotal,
                                                    const SystemCommon& company);

}  // namespace podesk::selection

#pragma once

// What the reports and forms make of an order line.

#include <string>

#include "common/numbers.h"
#include "records/order_line.h"

namespace podesk::reports {

// What is still to be delivered of an order line, at its unit cost.
inline double RemainingValue(const Record& line) {
  return RoundToCents(line[OrderLine::UnitCost] * line[OrderLine::QuantityRemaining]);
}

inline bool IsFullyReceived(const Record& line) {
  return IsNegligible(line[OrderLine::QuantityRemaining]);
}

// As inventory knows it: a numeric key has its leading zeros.
inline std::string ItemKeyOf(const Record& line) {
  const std::string_view key = line[OrderLine::ItemKey];
  return IsBlank(key) ? std::string(key) : ZeroFillNumber(key);
}

}  // namespace podesk::reports

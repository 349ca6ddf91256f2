#pragma once

#include "common/numbers.h"
#include "records/order_line.h"

namespace podesk::reports {

// What is still to be delivered of an order line, at its unit cost.
inline double RemainingValue(const Record& line) {
  return RoundToCents(line[OrderLine::UnitCost] * line[OrderLine::QuantityRemaining]);
}

}  // namespace podesk::reports

#pragma once

// How the forms tell an order's lines apart. A line with a quantity but neither item nor cost is
// not an item line, and no comment either.

#include "common/numbers.h"
#include "records/order_line.h"

namespace podesk::reports {

inline bool IsItemLine(const Record& line) {
  return line[OrderLine::UnitCost] != 0 || !IsBlank(line[OrderLine::ItemKey]);
}

inline bool IsCommentLine(const Record& line) {
  return IsBlank(line[OrderLine::ItemKey]) && IsNegligible(line[OrderLine::UnitCost]) &&
         IsNegligible(line[OrderLine::QuantityOrdered]) &&
         IsNegligible(line[OrderLine::QuantityToReceive]);
}

}  // namespace podesk::reports

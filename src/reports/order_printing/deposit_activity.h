#pragma once

// What posting writes into the payables files. For use in a unit.

#include "frame/frame.h"

namespace podesk::reports {

// Makes the order's vendor known to payables, with an empty history, unless it is already.
void AddVendorFromOrder(Frame& frame, const Record& header);

// Books the check paid with the order and the discount taken on it, if there are any: in the
// vendor's history, as transactions, as distributions, and in the bank book when its slot is open.
void BookDeposit(Frame& frame, const Record& header);

}  // namespace podesk::reports

#pragma once

// From an order's records to what the screens show of it, and back.

#include <vector>

#include "frame/common_block.h"
#include "frame/stored_order.h"

namespace podesk::selection {

// Laid out as in records/selection_rows.h. There is one line row for each line of the order; the
// other rows may have blank ones among them.
struct ReceiptRows {
  Record Header;
  std::vector<Record> Lines, JobCost, Serials;
};

// A selected order comes with what was stored for its receipt. Any other has no invoice, dates or
// serial numbers, and what remains of it is offered as the options say.
ReceiptRows UnpackPoHeader(const StoredOrder& order, const OrderOptions& options);

// The order as it is to be stored.
StoredOrder Selected(StoredOrder order, const ReceiptRows& rows);
StoredOrder Unselected(StoredOrder order, const ReceiptRows& rows);

}  // namespace podesk::selection

#pragma once

#include <vector>

#include "frame/frame.h"
#include "records/order_header.h"

namespace podesk {

// Every record of one order, as on file.
struct StoredOrder {
  Record Header;
  std::vector<Record> Lines, JobCostLines, Serials;

  std::string_view Number() const { return Header[OrderHeader::OrderNumber]; }
  bool IsSelected() const { return Header[OrderHeader::SelectionFlag] == OrderHeader::Selected; }

  bool operator==(const StoredOrder&) const = default;
};

// The order with this header. To get one state of it, call this in the snapshot or the unit in
// which the header was read.
StoredOrder ReadOrder(Frame& frame, Record header);

// Locks and deletes the records that the order has in a file of rows. For use in a unit.
void DeleteOrderRows(SlotFile file, std::string_view orderNumber);

}  // namespace podesk

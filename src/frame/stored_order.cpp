/*
 * Reads or deletes an order's rows by taking its number as the prefix of their keys.
 */
#include "frame/stored_order.h"

namespace podesk {

StoredOrder ReadOrder(Frame& frame, Record header) {
  StoredOrder order{.Header = std::move(header)};
  order.Lines = frame.File(Slot::Lines).ReadAll(order.Number());
  // Without the interface JobCostLines stays empty.
  if (frame.Common().JobCostInterface) {
    order.JobCostLines = frame.File(Slot::JobCostLines).ReadAll(order.Number());
  }
  order.Serials = frame.File(Slot::Serials).ReadAll(order.Number());
  return order;
}

void DeleteOrderRows(SlotFile file, std::string_view orderNumber) {
  // The range has locked the row and made it current, which Delete relies on.
  for ([[maybe_unused]] const Record& row : file.Matching(orderNumber, Lock::Yes)) file.Delete();
}

}  // namespace podesk

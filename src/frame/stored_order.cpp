#include "frame/stored_order.h"

namespace podesk {

StoredOrder ReadOrder(Frame& frame, Record header) {
  StoredOrder order{.Header = std::move(header)};
  order.Lines = frame.File(Slot::Lines).ReadAll(order.Number());
  if (frame.Common().JobCostInterface) {
    order.JobCostLines = frame.File(Slot::JobCostLines).ReadAll(order.Number());
  }
  order.Serials = frame.File(Slot::Serials).ReadAll(order.Number());
  return order;
}

}  // namespace podesk

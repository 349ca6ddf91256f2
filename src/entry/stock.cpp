/*
 * Works out, from an item's record at one location, how much of the item is available and what one
 * unit costs by default. The quantity starts from the balances in that record and adds what lines
 * of orders with status New hold for the same location, found by walking the lines by item and the
 * headers by status side by side.
 */
#include "entry/stock.h"

#include "common/numbers.h"
#include "entry/entry_slots.h"
#include "frame/on_order.h"
#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/order_status.h"

namespace podesk::entry {
namespace {

// The item's lines and the new orders both come in order of their numbers. Each skips ahead to the
// other, so the work grows only with the fewer of the two.
double QuantityOnNewOrders(Frame& frame, std::string_view item, std::string_view location) {
  const SlotFile lines = frame.File(Slot::Lines), headers = frame.File(Slot::Orders);
  const auto lineFrom = [&](std::string_view number) {
    return lines.Read(Operation::GetGreaterOrEqual, OrderLine::ByItem, Join(item, number));
  };
  double quantity = 0;
  for (const Record* line = lineFrom(""); line != nullptr && (*line)[OrderLine::ItemKey] == item;) {
    const std::string_view number = (*line)[OrderLine::OrderNumber];
    const Record* header = headers.Read(Operation::GetGreaterOrEqual, OrderHeader::ByStatus,
                                        Join(OrderStatus::New, number));
    if (header == nullptr || (*header)[OrderHeader::OrderStatus] != OrderStatus::New) break;
    if ((*header)[OrderHeader::OrderNumber] != number) {
      line = lineFrom((*header)[OrderHeader::OrderNumber]);
      continue;
    }
    if ((*line)[OrderLine::Location] == location) quantity += (*line)[OrderLine::QuantityOrdered];
    line = lines.Read(Operation::GetNext, OrderLine::ByItem);
  }
  return quantity;
}

}  // namespace

double ComputeAvailableQuantity(Frame& frame, const Record& stock) {
  double available = stock[ItemLocation::OnHand] + stock[ItemLocation::OnOrder] -
                     stock[ItemLocation::Committed] - stock[ItemLocation::Reserved];
  frame.ReadSnapshot([&] {
    available +=
        QuantityOnNewOrders(frame, stock[ItemLocation::ItemKey], stock[ItemLocation::Location]);
  });
  return available;
}

std::optional<double> DefaultUnitCost(Frame& frame, const Record& stock) {
  const char source = frame.Options().UnitCostSource;
  if (source != 'L' && source != 'S') return std::nullopt;
  const Record* item = frame.File(ItemSlot).Find(stock[ItemLocation::ItemKey]);
  // Without an item record the cost stays as the stock record has it.
  const double factor = item != nullptr ? ConversionFactor(*item) : 1;
  // Rounding to four decimals comes before the test, so 0.123456 times 12 gives 1.4815, while
  // 0.00001 becomes zero and gives no default.
  const double cost = RoundByScale(
      stock[source == 'L' ? ItemLocation::LastCost : ItemLocation::StandardCost] * factor, 10000);
  return IsNegligible(cost) ? std::nullopt : std::optional(cost);
}

}  // namespace podesk::entry

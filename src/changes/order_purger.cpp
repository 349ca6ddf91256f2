/*
 * Finds the orders that the purge rules release and deletes them with everything that hangs on
 * them. FindFinishedOrders merely collects numbers from a snapshot; Purge later locks one order,
 * judges it afresh and removes header, lines and job-cost rows in a single unit, so that the
 * quantities on order change together with the lines.
 */
#include "changes/order_purger.h"

#include "frame/stored_order.h"
#include "records/order_header.h"
#include "records/order_line.h"

namespace podesk::changes {
namespace {

constexpr Slot ItemLocationSlot{20}, ItemSlot{21};

}  // namespace

OrderPurger::OrderPurger(Frame& frame)
    : frame_(frame),
      orders_(frame.File(Slot::Orders)),
      onOrder_(frame, ItemSlot, ItemLocationSlot) {}

std::vector<std::string> OrderPurger::FindFinishedOrders(const PurgeDates& dates) const {
  std::vector<std::string> numbers;
  frame_.ReadSnapshot([&] {
    for (const Record& header : orders_.Matching("", Lock::No, OrderHeader::ByStatus)) {
      if (JudgeOrder(header, dates).Kind == PurgeKind::Keep) continue;
      numbers.emplace_back(header[OrderHeader::OrderNumber]);
    }
  });
  return numbers;
}

std::optional<PurgedOrder> OrderPurger::Purge(std::string_view orderNumber,
                                              const PurgeDates& dates) const {
  PurgedOrder purged;
  const bool written = frame_.RunUnit([&] {
    const Record* header = orders_.FindLocked(orderNumber);
    // An order that is gone gets the default verdict, Keep, so a single test abandons the unit for
    // both cases before the header is used.
    const PurgeVerdict verdict = header != nullptr ? JudgeOrder(*header, dates) : PurgeVerdict{};
    if (verdict.Kind == PurgeKind::Keep) frame_.AbandonUnit();
    // The header is copied before the deletion, because DeleteLines and the recap still need it.
    purged = {*header, verdict.Kind};
    orders_.Delete();
    DeleteLines(purged.Header, verdict.ReverseOnOrder);
    if (frame_.Common().JobCostInterface)
      DeleteOrderRows(frame_.File(Slot::JobCostLines), orderNumber);
  });
  return written ? std::optional(std::move(purged)) : std::nullopt;
}

void OrderPurger::DeleteLines(const Record& header, bool reverseOnOrder) const {
  const SlotFile lines = frame_.File(Slot::Lines);
  for (const Record& line : lines.Matching(header[OrderHeader::OrderNumber], Lock::Yes)) {
    lines.Delete();
    const double remaining = line[OrderLine::QuantityRemaining];
    // Only what is still to come was left on order: a line with 5 remaining takes 5 off, while one
    // with zero or less changes nothing.
    if (reverseOnOrder && remaining > 0) onOrder_.Add(header, line, -remaining);
  }
}

}  // namespace podesk::changes

/*
 * Posts one pending change to the order files as a single unit of work. PostCurrent rereads the
 * change under a lock and hands it to Post, which deletes it, changes or adds the order line,
 * brings the on-order quantities up to date and marks the order as adjusted. The pending file must
 * stand on the change when PostCurrent is called, since its position is what the reread goes by.
 */
#include "changes/change_poster.h"

#include "changes/change_rules.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/order_status.h"

namespace podesk::changes {
namespace {

constexpr Slot PendingSlot{14}, ItemLocationSlot{20}, ItemSlot{21};

}  // namespace

ChangePoster::ChangePoster(Frame& frame)
    : frame_(frame),
      pending_(frame.OpenFileSlot(PendingSlot, PendingChange::FileName)),
      orders_(frame.File(Slot::Orders)),
      lines_(frame.File(Slot::Lines)),
      onOrder_(frame, ItemSlot, ItemLocationSlot) {}

PostOutcome ChangePoster::PostCurrent(const Record& change) const {
  const Record asRead = change;  // `change` may be the slot's buffer, which the unit reads into.
  const RecordPosition position = pending_.GetPosition();
  PostOutcome outcome{};
  const bool written = frame_.RunUnit([&] {
    const Record* current = pending_.GetDirect(position, 0, Lock::Yes);
    outcome = current != nullptr && *current == asRead ? Post(*current) : PostOutcome::Overtaken;
    // The change has already been deleted by now, so the unit is given up to keep it pending.
    if (outcome == PostOutcome::TooLarge) frame_.AbandonUnit();
  });
  // An abandoned unit is not written either, so TooLarge has to be told apart from a unit that
  // failed for another reason.
  return written || outcome == PostOutcome::TooLarge ? outcome : PostOutcome::Overtaken;
}

PostOutcome ChangePoster::Post(const Record& change) const {
  // Built before anything else is done, because the change itself is deleted two lines on.
  const Record newLine = NewLineFor(change, frame_.Options());
  const std::string_view orderNumber = newLine[OrderLine::OrderNumber];
  pending_.Delete();
  const Record* header = orders_.FindLocked(orderNumber);
  // The unit is not abandoned here, so a change to a missing order is dropped.
  if (header == nullptr) return PostOutcome::OrderMissing;

  // Order posting puts only new orders on order, and this one is about to stop being new.
  const bool isNew = (*header)[OrderHeader::OrderStatus] == OrderStatus::New;
  // Must be read before the change is posted. With a line of 10 and a change of 5, the 5 and the
  // old 10 are added below, giving 15; lines read afterwards would give 20.
  const std::vector<Record> notOnOrder =
      isNew ? lines_.ReadAll(orderNumber) : std::vector<Record>();

  const std::optional<double> added = PostChangeToOrderLines(newLine);
  if (!added) return PostOutcome::TooLarge;
  ApplyChangeToOnOrder(*header, newLine, *added);
  for (const Record& line : notOnOrder) {
    onOrder_.Add(*header, line, line[OrderLine::QuantityRemaining], IfUnknown::CreateItem);
  }
  MarkOrderAdjusted(*header);
  return PostOutcome::Posted;
}

// Gives how much more now remains, which is not quite the change when decimals had to be dropped.
// Nothing when a quantity would not fit.
std::optional<double> ChangePoster::PostChangeToOrderLines(const Record& newLine) const {
  using namespace OrderLine;
  const double quantity = newLine[QuantityRemaining];
  for (const Record& line :
       lines_.Matching(Join(newLine[ItemKey], newLine[OrderNumber]), Lock::Yes, ByItem)) {
    // The key finds lines of the same item and order, and more than one may match. The first that
    // is the same line takes the whole change; if none is, the change becomes a line of its own.
    if (!IsSameLine(line, newLine)) continue;
    const std::optional<Record> changed = ApplyChangeToOrderLine(line, quantity, frame_.Options());
    if (!changed) return std::nullopt;
    // If 10 becomes 12 on a change of 2.5, only 2 goes on order.
    const double added = (*changed)[QuantityRemaining] - line[QuantityRemaining];
    lines_.Update(*changed);
    return added;
  }
  lines_.Insert(newLine);
  return quantity;
}

void ChangePoster::ApplyChangeToOnOrder(const Record& header, const Record& line,
                                        double quantity) const {
  onOrder_.Add(header, line, quantity, IfUnknown::CreateLocation);
}

// The order is no longer new after this, so the next change to it will not put its lines on order
// a second time.
void ChangePoster::MarkOrderAdjusted(Record header) const {
  orders_.Update(header.Set(OrderHeader::OrderStatus, OrderStatus::Adjusted));
}

}  // namespace podesk::changes

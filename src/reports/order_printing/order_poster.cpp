/*
 * Carries printed orders into the files, one unit per order. Post reads the stored order again
 * under a lock and goes on only if it still matches the printed copy. Then follow the vendor, the
 * deposit, the header update, the quantities on order and the next copy of a recurring order. The
 * update clears or changes what called for these steps, so posting the same form a second time
 * does not repeat them.
 */
#include "reports/order_printing/order_poster.h"

#include <algorithm>

#include "frame/order_numbers.h"
#include "records/order_header.h"
#include "records/order_status.h"
#include "records/payables.h"
#include "records/payables_activity.h"
#include "reports/order_printing/deposit_activity.h"
#include "reports/order_printing/printing_slots.h"
#include "reports/order_printing/recurrence.h"
#include "reports/shared/line_value.h"

namespace podesk::reports {
namespace {

// Works on its own copy of the header. The check and discount are cleared as one stretch of the
// record, so a field placed between them would be cleared too. A final status gets no printed
// mark.
Record AsPosted(Record header) {
  using namespace OrderHeader;
  if (!IsFinalStatus(header[OrderHeader::OrderStatus])) header.Set(StatusPrinted, 'P');
  return header.Clear(Spanning(CheckNumber, DiscountTaken)).Clear(RecurringKey);
}

// What selection for receipt adds to an order is not on its form, and so is no change to it.
bool SameHeader(const Record& first, const Record& second) {
  const auto onForm = [](Record header) {
    return header.Clear(OrderHeader::SelectionFlag).Clear(OrderHeader::ReceiptBlock);
  };
  return onForm(first) == onForm(second);
}

bool SameLine(const Record& first, const Record& second) {
  constexpr TextField OnForm = Spanning(OrderLine::ItemKey, OrderLine::QuantityRemaining);
  return first[OnForm] == second[OnForm];
}

// The second header comparison lets through an order that another workstation has posted since:
// its header is the printed one as AsPosted leaves it. The check and the recurring key are gone
// from it by then, so neither is acted on twice.
bool IsAsPrinted(const PrintedOrder& stored, const PrintedOrder& printed) {
  return std::ranges::equal(stored.Lines, printed.Lines, SameLine) &&
         (SameHeader(stored.Header, printed.Header) ||
          SameHeader(stored.Header, AsPosted(printed.Header)));
}

}  // namespace

OrderPoster::OrderPoster(Frame& frame)
    : frame_(frame),
      orders_(frame.File(Slot::Orders)),
      lines_(frame.File(Slot::Lines)),
      onOrder_(frame, PrintingSlot::Items, PrintingSlot::Locations),
      recurringEntries_(
          frame.OpenFileSlot(PrintingSlot::RecurringEntries, RecurringEntry::FileName)) {
  if (frame.Common().CompanySystemFlag2 == 'Y') {
    frame.OpenFileSlot(PrintingSlot::BankBook, BankRecord::FileName);
  }
}

PostResult OrderPoster::Post(const PrintedOrder& printed) const {
  PostResult result{};
  // A unit that does not go through counts as Changed, so its order is listed for printing again.
  return frame_.RunUnit([&] { result = PostInUnit(printed); }) ? result : PostResult::Changed;
}

PostResult OrderPoster::PostInUnit(const PrintedOrder& printed) const {
  const std::string_view number = printed.Header[OrderHeader::OrderNumber];
  const Record* header = orders_.FindLocked(number);
  if (header == nullptr) return PostResult::Deleted;
  // A copy, so that the tests after the update still see the status and recurring key from before
  // it.
  const PrintedOrder order{*header, lines_.ReadAll(number), printed.Total};
  if (!IsAsPrinted(order, printed)) return PostResult::Changed;

  // The vendor comes before the deposit, which is booked in that vendor's history.
  AddVendorFromOrder(frame_, order.Header);
  BookDeposit(frame_, order.Header);
  orders_.Update(AsPosted(order.Header));
  if (order.Header[OrderHeader::OrderStatus] == OrderStatus::New) ApplyOnOrder(order);
  if (!IsBlank(order.Header[OrderHeader::RecurringKey])) Recur(order);
  return PostResult::Posted;
}

void OrderPoster::ApplyOnOrder(const PrintedOrder& order) const {
  for (const Record& line : order.Lines) {
    onOrder_.Add(order.Header, Record(line).Set(OrderLine::ItemKey, ItemKeyOf(line)),
                 line[OrderLine::QuantityRemaining], IfUnknown::CreateItem);
  }
}

void OrderPoster::Recur(const PrintedOrder& order) const {
  const Record* entry = recurringEntries_.FindLocked(order.Header[OrderHeader::RecurringKey]);
  if (entry == nullptr) return;
  const Recurrence recurrence(*entry, order);
  if (!recurrence.MakeCopy()) {
    // An amount that is used up ends the entry. An entry without an amount stays in the file, even
    // when its end date stops the copy.
    if (recurrence.IsLimited()) recurringEntries_.Delete();
    return;
  }
  // With 500 left and an order of 200, the entry now says 300.
  if (recurrence.IsLimited()) recurringEntries_.Update(recurrence.ChargedEntry());

  const std::string number = TakeFreeOrderNumber();
  orders_.Insert(recurrence.CopyHeader(AsPosted(order.Header), number));
  for (const Record& line : recurrence.CopyLines(order.Lines, number)) lines_.Insert(line);
}

// When the counter has come full circle, this is a number in use, whose insert then fails.
std::string OrderPoster::TakeFreeOrderNumber() const {
  const std::string first = BumpParameterCounter(frame_);
  std::string number = first;
  // Lines are searched as well, so that a copy does not pick up lines stored under a number that
  // has no header.
  while (orders_.Find(number) != nullptr || lines_.Find(number) != nullptr) {
    number = BumpParameterCounter(frame_);
    if (number == first) break;
  }
  return number;
}

}  // namespace podesk::reports

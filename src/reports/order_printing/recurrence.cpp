/*
 * Works out what follows when a recurring order is posted: whether there is another copy, its
 * dates and its amounts. The constructor turns the entry's frequency into a number of days, and
 * the copy's dates are moved by that same number. An entry runs either against an amount, which
 * the order's total reduces, or until an end date. The results are returned as new records, and
 * storing them is left to the caller.
 */
#include "reports/order_printing/recurrence.h"

#include "common/numbers.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/order_status.h"
#include "records/payables.h"

namespace podesk::reports {
namespace {

constexpr int MidMonth = 15;
constexpr double HalfCent = 0.005;

// The three quantities are set alike, so nothing on the line counts as received.
void SetAmounts(Record& line, std::string_view unitCost, std::string_view quantity) {
  line.Set(OrderLine::UnitCost, unitCost)
      .Set(OrderLine::QuantityOrdered, quantity)
      .Set(OrderLine::QuantityRemaining, quantity)
      .Set(OrderLine::QuantityToReceive, quantity);
}

// The first line becomes one unit at that amount; the others keep only their texts.
void SpendRest(std::vector<Record>& lines, double amount) {
  for (Record& line : lines) SetAmounts(line, "", "");
  if (!lines.empty()) SetAmounts(lines.front(), NumberText(amount), "1");
}

}  // namespace

// D goes 1 March, 15 March, 1 April, and E goes 15 March, 31 March, 15 April. A date off that
// cycle, such as 10 March, moves into the next month: to 1 April under D, to 15 April under E.
Date NextRecurringDate(Date date, char frequency, int interval) {
  const Date nextMonth = date.FirstOfNextMonth();
  switch (frequency) {
    case 'B': return nextMonth.OnDay(interval);
    case 'C': return nextMonth.LastOfMonth();
    case 'D': return date.Day() == 1 ? date.OnDay(MidMonth) : nextMonth;
    case 'E': return date.Day() == MidMonth ? date.LastOfMonth() : nextMonth.OnDay(MidMonth);
    default: return date.PlusDays(interval);
  }
}

Recurrence::Recurrence(Record entry, const PrintedOrder& order)
    : entry_(std::move(entry)), order_(order) {
  using namespace RecurringEntry;
  // An order date that cannot be read leaves the shift at 0, and the copy keeps the order's dates.
  // For 15 March and frequency D the shift is 17 days, so a required date of 20 March becomes 6
  // April.
  if (const auto date = Date::FromText(order.Header[OrderHeader::OrderDate])) {
    shift_ = NextRecurringDate(*date, entry_[Frequency], entry_[Interval]) - *date;
  }
}

bool Recurrence::IsLimited() const { return entry_[RecurringEntry::Limited] == 'Y'; }

// `entry_` keeps the amount from before this order. ChargedEntry changes a copy, so the order is
// not taken off twice when CopyLines asks again after the entry has been stored.
double Recurrence::RemainingAmount() const {
  return entry_[RecurringEntry::RemainingAmount] - order_.Total;
}

Record Recurrence::ChargedEntry() const {
  return Record(entry_).Set(RecurringEntry::RemainingAmount, RemainingAmount());
}

bool Recurrence::MakeCopy() const {
  // A limited entry goes by its amount alone, and its end date is not looked at. Less than half a
  // cent counts as used up.
  if (IsLimited()) return RemainingAmount() >= HalfCent;
  const std::string_view endDate = entry_[RecurringEntry::EndDate];
  return IsNoDate(endDate) ||
         DateSortText(Moved(order_.Header[OrderHeader::OrderDate])) <= DateSortText(endDate);
}

Record Recurrence::CopyHeader(Record posted, std::string_view number) const {
  using namespace OrderHeader;
  // `posted` has lost its recurring key, which is put back from the order, or the copy would not
  // recur in its turn.
  return posted.Set(OrderNumber, number)
      .Set(OrderDate, Moved(order_.Header[OrderDate]))
      .Set(RequiredDate, Moved(order_.Header[RequiredDate]))
      .Set(CancelDate, MovedCancelDate())
      .Set(RecurringKey, order_.Header[RecurringKey])
      .Set(OrderHeader::OrderStatus, podesk::OrderStatus::New)
      .Clear(SelectionFlag)
      .Clear(ReceiptBlock);
}

std::vector<Record> Recurrence::CopyLines(std::vector<Record> lines,
                                          std::string_view number) const {
  for (Record& line : lines) CopyRecurringLine(line, number);
  // With 300 left after an order of 200, the copy stays whole. With 100 left, another 200 would be
  // too much, so the copy becomes one unit at 100. An exact fit counts as the last copy too.
  const bool isLast = IsLimited() && RemainingAmount() - order_.Total <= HalfCent;
  if (isLast) SpendRest(lines, RemainingAmount());
  return lines;
}

void Recurrence::CopyRecurringLine(Record& line, std::string_view number) const {
  using namespace OrderLine;
  // Copied out as text before the line is changed. With 10 ordered and 4 remaining, the copy
  // starts again at 10 remaining.
  const std::string ordered(line.Text(QuantityOrdered));
  line.Set(OrderNumber, number)
      .Set(RequiredDate, Moved(line[RequiredDate]))
      .Set(QuantityRemaining, ordered)
      .Set(QuantityToReceive, ordered);
}

// A text that is no date, such as a blank one, is passed on as it stands.
std::string Recurrence::Moved(std::string_view stored) const {
  const auto date = Date::FromText(stored);
  return date ? date->PlusDays(shift_).Text() : std::string(stored);
}

// "Never" is written as the last day that two digits can name. Moved on, that would come round to
// the past, and the purge would take the copy for lapsed.
std::string Recurrence::MovedCancelDate() const {
  const std::string_view stored = order_.Header[OrderHeader::CancelDate];
  const std::string moved = Moved(stored);
  // Only a move forward can come round like this; after a move back, an earlier date is the right
  // result.
  return shift_ > 0 && DateSortText(moved) < DateSortText(stored) ? "123199" : moved;
}

}  // namespace podesk::reports

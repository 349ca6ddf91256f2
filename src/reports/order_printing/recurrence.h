#pragma once

// The rules by which a recurring order begets its next copy.

#include <string>
#include <vector>

#include "common/dates.h"
#include "reports/order_printing/printed_order.h"

namespace podesk::reports {

// By frequency: B the next month's day `interval`, or its last; C the next month's last day; D the
// next 1st or 15th; E the next 15th or last day; any other `interval` days later.
Date NextRecurringDate(Date date, char frequency, int interval);

// What a recurring entry makes of the order that is being posted.
class Recurrence {
 public:
  // The order must outlive this.
  Recurrence(Record entry, const PrintedOrder& order);

  // Whether the entry runs against an amount, and what this order leaves of that.
  bool IsLimited() const;
  double RemainingAmount() const;
  // The entry with that amount.
  Record ChargedEntry() const;

  bool MakeCopy() const;
  // From the header as posting leaves it.
  Record CopyHeader(Record posted, std::string_view number) const;
  std::vector<Record> CopyLines(std::vector<Record> lines, std::string_view number) const;

 private:
  void CopyRecurringLine(Record& line, std::string_view number) const;
  std::string Moved(std::string_view stored) const;
  std::string MovedCancelDate() const;

  Record entry_;
  const PrintedOrder& order_;
  int shift_ = 0;  // The days from the order's date to the copy's.
};

}  // namespace podesk::reports

/*
 * Decides from an order's header and the two purge dates whether it is kept, purged as fully
 * received, or purged as cancelled.
 */
#include "changes/purge_rules.h"

#include "records/order_header.h"
#include "records/order_status.h"

namespace podesk::changes {
namespace {

// Dates are compared in sortable form. The limit itself is not later: with a limit of March 31, an
// order of March 31 may go and one of April 1 is kept.
bool IsLater(std::string_view stored, Date limit) {
  return DateSortText(stored) > DateSortText(limit.Text());
}

// An order without a cancel date never lapses, nor does one whose back-order sequence is other
// than zero.
bool HasLapsed(const Record& header, Date cancellation) {
  const std::string_view date = header[OrderHeader::CancelDate];
  return !IsNoDate(date) && !IsLater(date, cancellation) &&
         header[OrderHeader::BackOrderSequence] == 0;
}

}  // namespace

PurgeVerdict JudgeOrder(const Record& header, const PurgeDates& dates) {
  if (IsLater(header[OrderHeader::OrderDate], dates.Through)) return {};
  const char kind = header[OrderHeader::StatusKind];
  if (kind == OrderStatus::FullyReceived.front()) return {PurgeKind::FullyShipped};
  if (kind != OrderStatus::Cancelled.front() && !HasLapsed(header, dates.Cancellation)) return {};
  // A new order has not been posted, so nothing of it is on order.
  return {PurgeKind::Cancelled, header[OrderHeader::OrderStatus] != OrderStatus::New};
}

}  // namespace podesk::changes

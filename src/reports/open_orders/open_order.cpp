/*
 * Reads the report's options, picks the orders they admit and computes what those are worth.
 * ReadOpenOrder goes through the lines once and sums their remaining value; Discount and
 * TotalWithFreight build on that sum, and OpenOrderTotals adds up the results per order. Leaving
 * out received items therefore changes the totals as well as the lines shown.
 */
#include "reports/open_orders/open_order.h"

#include "common/numbers.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/order_status.h"
#include "reports/shared/line_value.h"

namespace podesk::reports {

OpenOrderOptions::OpenOrderOptions(const ReportHandOver& report) {
  // The options follow the range, and a date takes three fields of the definition screen.
  const bool byDate = report.SequenceOption >= 3 && report.SequenceOption <= 5;
  // The four answers stand at 10 to 13 for a date sequence and at 6 to 9 otherwise. The last must
  // not be empty, since its first character is taken.
  const int first = byDate ? 10 : 6;
  VendorAddress = report.Answers.at(first) == "Y";
  LineDetail = report.Answers.at(first + 1) == "Y";
  ReceivedItems = report.Answers.at(first + 2) == "Y";
  StatusOption = report.Answers.at(first + 3).front();
}

bool OpenOrderOptions::Lists(const Record& header) const {
  if (IsFinalStatus(header[OrderHeader::OrderStatus])) return false;
  const char kind = header[OrderHeader::StatusKind];
  switch (StatusOption) {
    case 'B': return kind == OrderStatus::BackOrder.front();
    case 'C': return kind == OrderStatus::Adjusted.front();
    case 'N': return kind == OrderStatus::New.front();
    default: return true;
  }
}

// Needs the finished LineTotal: "2%" of 1250.00 gives 25.00, while "15" is an amount of 15
// whatever the total.
double OpenOrder::Discount() const {
  const std::string_view text = Header[OrderHeader::Discount];
  const bool isPercentage = text.find('%') != std::string_view::npos;
  return isPercentage ? RoundToCents(NumberValue(text) * LineTotal / 100) : NumberValue(text);
}

double OpenOrder::TotalWithFreight() const { return LineTotal + Header[OrderHeader::Freight]; }

OpenOrder ReadOpenOrder(const Record& header, SlotFile lines, const OpenOrderOptions& options) {
  OpenOrder order{header};
  for (const Record& line : lines.Matching(header[OrderHeader::OrderNumber])) {
    // Taken before the line can be skipped, so a received last line still gives the location.
    order.Location = line[OrderLine::Location];
    if (!options.ReceivedItems && IsFullyReceived(line)) continue;
    order.LineTotal += RemainingValue(line);
    if (options.LineDetail) order.Lines.push_back(line);
  }
  return order;
}

void OpenOrderTotals::Add(const OpenOrder& order) {
  Freight += order.Header[OrderHeader::Freight];
  DiscountAvailable += order.Discount();
  DiscountTaken += order.Header[OrderHeader::DiscountTaken];
  OrderValue += order.TotalWithFreight();
  ++OrdersListed;
}

}  // namespace podesk::reports

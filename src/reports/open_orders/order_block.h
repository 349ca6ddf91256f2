/*
 * Lays out one order per call of Print, which takes the private steps in turn from the addresses
 * down to the line items.
 */
#pragma once

#include "reports/open_orders/code_names.h"
#include "reports/open_orders/open_order.h"
#include "reports/shared/report_pages.h"

namespace podesk::reports {

// Prints an order's addresses, header lines and line items.
class OrderBlock {
 public:
  OrderBlock(Frame& frame, Printout& printout, ReportPages& pages, bool fullAddresses);

  void Print(const OpenOrder& order);

 private:
  void PrintAddresses(const Record& header);
  void PrintHeaderLines(const OpenOrder& order);
  void PrintLineItems(const std::vector<Record>& lines);
  void PrintLineColumnHeadings();
  void PrintLineItem(const Record& line);

  // Printout and pages are shared with the report's other blocks and must outlive this one.
  Printout& printout_;
  ReportPages& pages_;
  OrderCodeNames names_;
  bool fullAddresses_;
  bool requisitions_;
};

}  // namespace podesk::reports

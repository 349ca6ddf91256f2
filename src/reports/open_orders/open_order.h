#pragma once

// Which orders the open order report lists, and what they are worth.

#include <string>
#include <vector>

#include "frame/report_hand_over.h"
#include "frame/slot_file.h"

namespace podesk::reports {

struct OpenOrderOptions {
  explicit OpenOrderOptions(const ReportHandOver& report);

  // A cancelled or fully received order is never listed.
  bool Lists(const Record& header) const;

  bool VendorAddress = false;
  bool LineDetail = false;
  bool ReceivedItems = false;
  char StatusOption = 'A';  // B back orders, C changed orders, N new orders, else all.
};

struct OpenOrder {
  Record Header;
  std::vector<Record> Lines;  // Those that count, when the line detail is asked for.
  std::string Location;       // Of its last line; empty when it has none.
  double LineTotal = 0;

  double Discount() const;
  double TotalWithFreight() const;
};

OpenOrder ReadOpenOrder(const Record& header, SlotFile lines, const OpenOrderOptions& options);

struct OpenOrderTotals {
  void Add(const OpenOrder& order);

  double Freight = 0, DiscountAvailable = 0, DiscountTaken = 0, OrderValue = 0;
  int OrdersListed = 0;
};

}  // namespace podesk::reports

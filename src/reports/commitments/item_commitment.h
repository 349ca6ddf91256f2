#pragma once

// Which order lines the commitment report counts for an item.

#include <optional>
#include <string>
#include <vector>

#include "frame/frame.h"

namespace podesk::reports {

// The report's second range, which applies to an item's order lines.
enum class OrderRange { OrderNumber, RequestDate, CancelDate };

struct CommitmentOptions {
  explicit CommitmentOptions(const ReportHandOver& report);

  OrderRange RangeKind;
  SelectionCriterion Range;
  std::string Location;
  bool Detail = false;
};

struct CommittedLine {
  std::string OrderNumber, VendorName, OrderDate;
  std::string SecondDate;  // The order's cancel date in a range of those, else the request date.
  double Remaining = 0, UnitCost = 0, Extended = 0;
};

struct ItemCommitment {
  Record Stock;                      // The item's record at the location.
  std::vector<CommittedLine> Lines;  // When the detail is asked for.
  double OnOrder = 0, OrderValue = 0;
};

// Nothing for an item that the location does not stock, or that has no open line in the range
// there.
std::optional<ItemCommitment> ReadItemCommitment(Frame& frame, SlotFile itemLocations,
                                                 std::string_view itemKey,
                                                 const CommitmentOptions& options);

}  // namespace podesk::reports

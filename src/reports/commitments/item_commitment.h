#pragma once

// Which order lines the commitment report counts for an item.

#include <functional>
#include <optional>
#include <string>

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

// Visits the item's open lines at the location that lie in the range, each with its order. An item
// can have too many to keep, so they are read again by whoever needs them again.
void ForEachCommittedLine(
    Frame& frame, std::string_view itemKey, const CommitmentOptions& options,
    const std::function<void(const Record& header, const Record& line)>& visit);

struct ItemCommitment {
  Record Stock;  // The item's record at the location.
  double OnOrder = 0, OrderValue = 0;
};

// Nothing for an item that the location does not stock, or that has no open line in the range
// there.
std::optional<ItemCommitment> ReadItemCommitment(Frame& frame, SlotFile itemLocations,
                                                 std::string_view itemKey,
                                                 const CommitmentOptions& options);

}  // namespace podesk::reports

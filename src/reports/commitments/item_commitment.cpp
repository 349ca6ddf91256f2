/*
 * Decides which order lines count toward an item's commitment and adds them up. CommitmentOptions
 * turns the report's answers into a range, a location and a detail flag. ForEachCommittedLine
 * walks the item's lines and passes on those that OrderInRange accepts; ReadItemCommitment builds
 * its totals on that walk, so totals and printed detail follow the same rule.
 */
#include "reports/commitments/item_commitment.h"

#include "records/order_line.h"
#include "reports/shared/line_value.h"
#include "reports/shared/selection_match.h"

namespace podesk::reports {
namespace {

// The sequences by item key and those by description go through the same ranges.
OrderRange RangeOfOption(int sequenceOption) {
  // Options 1 to 3 and 4 to 6 give the same three ranges: option 5 gives (5 - 1) % 3 = 1, the
  // request date. This depends on the order of the enumerators and on options that start at 1.
  return static_cast<OrderRange>((sequenceOption - 1) % 3);
}

// The line's order, if the line counts.
const Record* OrderInRange(SlotFile orders, const Record& line, const CommitmentOptions& options) {
  // The line is tested first, so no order is looked up for a line that cannot count.
  if (line[OrderLine::Location] != options.Location) return nullptr;
  if (IsFullyReceived(line)) return nullptr;
  const Record* header = orders.Find(line[OrderLine::OrderNumber]);
  if (header == nullptr) return nullptr;
  // A request date can differ from line to line, so that range is tested on the line; order number
  // and cancel date are tested on the header.
  const Record& tested = options.RangeKind == OrderRange::RequestDate ? line : *header;
  return CompareSelectionKeyVariant(options.Range, tested) == Match::Take ? header : nullptr;
}

}  // namespace

CommitmentOptions::CommitmentOptions(const ReportHandOver& report)
    : RangeKind(RangeOfOption(report.SequenceOption)), Range(report.Criteria[1]) {
  // The options follow the ranges, and a date takes three fields of the definition screen.
  const int first = RangeKind == OrderRange::OrderNumber ? 8 : 12;
  Location = report.Answers.at(first);
  Detail = report.Answers.at(first + 1) == "Y";
}

void ForEachCommittedLine(
    Frame& frame, std::string_view itemKey, const CommitmentOptions& options,
    const std::function<void(const Record& header, const Record& line)>& visit) {
  const SlotFile orders = frame.File(Slot::Orders), lines = frame.File(Slot::Lines);
  for (const Record& line : lines.Matching(itemKey, Lock::No, OrderLine::ByItem)) {
    if (const Record* header = OrderInRange(orders, line, options)) visit(*header, line);
  }
}

std::optional<ItemCommitment> ReadItemCommitment(Frame& frame, SlotFile itemLocations,
                                                 std::string_view itemKey,
                                                 const CommitmentOptions& options) {
  const Record* stock = itemLocations.Find(Join(itemKey, options.Location));
  if (stock == nullptr) return std::nullopt;

  std::optional<ItemCommitment> item;
  ForEachCommittedLine(frame, itemKey, options, [&](const Record& /*header*/, const Record& line) {
    // The result comes into being with the first line that counts, so an item without one yields
    // nothing rather than zeros.
    if (!item) item = ItemCommitment{*stock};
    item->OnOrder += line[OrderLine::QuantityRemaining];
    item->OrderValue += RemainingValue(line);
  });
  return item;
}

}  // namespace podesk::reports

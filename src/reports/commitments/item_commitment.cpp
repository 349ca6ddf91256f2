#include "reports/commitments/item_commitment.h"

#include "common/numbers.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "reports/shared/line_value.h"
#include "reports/shared/selection_match.h"

namespace podesk::reports {
namespace {

// The sequences by item key and those by description go through the same ranges.
OrderRange RangeOfOption(int sequenceOption) {
  return static_cast<OrderRange>((sequenceOption - 1) % 3);
}

// The line's order, if the line counts.
const Record* OrderInRange(SlotFile orders, const Record& line, const CommitmentOptions& options) {
  if (line[OrderLine::Location] != options.Location) return nullptr;
  if (IsNegligible(line[OrderLine::QuantityRemaining])) return nullptr;
  const Record* header = orders.Find(line[OrderLine::OrderNumber]);
  if (header == nullptr) return nullptr;
  const Record& tested = options.RangeKind == OrderRange::RequestDate ? line : *header;
  return MatchRecord(options.Range, tested) == Match::Take ? header : nullptr;
}

CommittedLine Describe(const Record& header, const Record& line, OrderRange range) {
  return {
      .OrderNumber = std::string(header[OrderHeader::OrderNumber]),
      .VendorName = std::string(header[OrderHeader::VendorBlock.Name]),
      .OrderDate = std::string(header[OrderHeader::OrderDate]),
      .SecondDate = std::string(range == OrderRange::CancelDate ? header[OrderHeader::CancelDate]
                                                                : line[OrderLine::RequiredDate]),
      .Remaining = line[OrderLine::QuantityRemaining],
      .UnitCost = line[OrderLine::UnitCost],
      .Extended = RemainingValue(line)};
}

}  // namespace

CommitmentOptions::CommitmentOptions(const ReportHandOver& report)
    : RangeKind(RangeOfOption(report.SequenceOption)), Range(report.Criteria[1]) {
  // The options follow the ranges, and a date takes three fields of the definition screen.
  const int first = RangeKind == OrderRange::OrderNumber ? 8 : 12;
  Location = report.Answers.at(first);
  Detail = report.Answers.at(first + 1) == "Y";
}

std::optional<ItemCommitment> ReadItemCommitment(Frame& frame, SlotFile itemLocations,
                                                 std::string_view itemKey,
                                                 const CommitmentOptions& options) {
  const Record* stock = itemLocations.Find(Join(itemKey, options.Location));
  if (stock == nullptr) return std::nullopt;

  std::optional<ItemCommitment> item;
  for (const Record& line :
       frame.File(Slot::Lines).Matching(itemKey, Lock::No, OrderLine::ByItem)) {
    const Record* header = OrderInRange(frame.File(Slot::Orders), line, options);
    if (header == nullptr) continue;
    if (!item) item = ItemCommitment{*stock};
    item->OnOrder += line[OrderLine::QuantityRemaining];
    item->OrderValue += RemainingValue(line);
    if (options.Detail) item->Lines.push_back(Describe(*header, line, options.RangeKind));
  }
  return item;
}

}  // namespace podesk::reports

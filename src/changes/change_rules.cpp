/*
 * Holds the rules for pending changes as plain functions on records, without reading or writing a
 * file. AsRecorded brings rows into the form they have on file, and MergeSession compares such
 * records byte by byte to reconcile one user's edits with what others did meanwhile. The remaining
 * functions turn a change into a new order line, recognise the line it belongs to, or add its
 * quantity to that line.
 */
#include "changes/change_rules.h"

#include <algorithm>
#include <map>

#include "common/numbers.h"
#include "records/order_line.h"

namespace podesk::changes {
namespace {

void OfferRemainingForReceipt(Record& line, const OrderOptions& options) {
  if (options.FillReceivedWithRemaining != 'Y') return;
  line.Set(OrderLine::QuantityToReceive, std::string(line.Text(OrderLine::QuantityRemaining)));
}

}  // namespace

std::vector<Record> AsRecorded(const std::vector<Record>& rows, const OrderOptions& options) {
  using namespace PendingChange;
  std::vector<Record> changes;
  for (const Record& row : rows) {
    if (row.IsBlank()) continue;
    Record& change = changes.emplace_back(row);
    // A blank item key stays blank; zero-filling it would turn "no item" into an item number of
    // zeros.
    if (!IsBlank(change[ItemKey])) change.ZeroFill(ItemKey);
    change.ZeroFill(Account.First());
    change.ZeroFill(Account.Second());
    if (options.RequisitionNumbers == 'Y') change.ZeroFill(RequisitionNumber);
  }
  return changes;
}

// Works by counting equal records, so identical changes are kept apart as separate ones. Say
// loaded is {A, B}, the user turned B into X, and stored is {A, B, C}: only C has a count, +1, and
// the result is A, X, C. Had someone posted B, stored would be {A}, B would count -1 with no
// edited row to use it up, and the merge would clash.
MergedSession MergeSession(const std::vector<Record>& loaded, const std::vector<Record>& edited,
                           const std::vector<Record>& stored) {
  // The keys are views of text held elsewhere, so the records of all three vectors must stay
  // unchanged while the map is in use.
  std::map<std::string_view, int> gained;  // By the file since the session began; a loss is < 0.
  for (const Record& change : stored) ++gained[change.Bytes()];
  for (const Record& change : loaded) --gained[change.Bytes()];

  MergedSession merged;
  for (const Record& change : edited) {
    if (int& count = gained[change.Bytes()]; count < 0) {
      // This untouched row has left the file since loading. Dropping it settles one loss, so a
      // second identical row is judged by what is left of the count.
      ++count;
    } else {
      merged.Changes.push_back(change);
    }
  }
  for (const Record& change : stored) {
    if (int& count = gained[change.Bytes()]; count > 0) {
      --count;
      merged.Changes.push_back(change);
    }
  }
  // A loss still open here belongs to a record that the user no longer has in its loaded form, so
  // both sides have altered it.
  merged.Clashes = std::ranges::any_of(gained, [](const auto& each) { return each.second < 0; });
  return merged;
}

Record NewLineFor(const Record& change, const OrderOptions& options) {
  const std::string_view requisition = change[PendingChange::RequisitionNumber];
  Record line(OrderLine::RecordLength);
  // Nothing has been received on a new line, so the change's quantity serves as both the ordered
  // and the remaining one.
  line.Set(OrderLine::OrderNumber, change[PendingChange::OrderNumber])
      .Set(OrderLine::ItemKey, change[PendingChange::ItemKey])
      .Set(OrderLine::Description, change[PendingChange::Description])
      .Set(OrderLine::Location, change[PendingChange::Location])
      .Set(OrderLine::RequiredDate, change[PendingChange::RequiredDate])
      .Set(OrderLine::UnitCost, change.Text(PendingChange::UnitCost))
      .Set(OrderLine::QuantityOrdered, change.Text(PendingChange::QuantityChange))
      .Set(OrderLine::QuantityRemaining, change.Text(PendingChange::QuantityChange))
      .Set(OrderLine::Account, change[PendingChange::Account])
      .Set(OrderLine::RequisitionNumber, IsZeroOrBlank(requisition) ? "" : requisition)
      .Set(OrderLine::ItemTypeFlag, change[PendingChange::ItemTypeFlag]);
  OfferRemainingForReceipt(line, options);
  return line;
}

bool IsSameLine(const Record& one, const Record& other) {
  using namespace OrderLine;
  const TextField texts = Spanning(OrderNumber, RequiredDate);
  const auto sameCode = [&](TextField field) {
    return ZeroFillNumber(one[field]) == ZeroFillNumber(other[field]);
  };
  return one[texts] == other[texts] && one[UnitCost] == other[UnitCost] &&
         sameCode(Account.First()) && sameCode(Account.Second()) && sameCode(RequisitionNumber);
}

// Works on its own copy of the line, so a failure on the second field leaves the caller's record
// as it was. With 10 ordered, 4 remaining and a change of -3, the result is 7 and 1.
std::optional<Record> ApplyChangeToOrderLine(Record line, double quantity,
                                             const OrderOptions& options) {
  for (const NumericText field : {OrderLine::QuantityOrdered, OrderLine::QuantityRemaining}) {
    const auto text = RoundedTextWithin(line[field] + quantity, field.Length);
    if (!text) return std::nullopt;
    line.Set(field, *text);
  }
  OfferRemainingForReceipt(line, options);
  return line;
}

}  // namespace podesk::changes

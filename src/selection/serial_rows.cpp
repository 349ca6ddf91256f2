/*
 * Rebuilds the serial rows after the quantities of the lines have changed. The old rows are pooled
 * by item in their order, and each line in turn takes from the front of its item's pool as many as
 * its earlier quantity called for. The quantities in `before` are matched to the lines by
 * position, so they must come from the same lines in the same order.
 */
#include "selection/serial_rows.h"

#include <algorithm>
#include <deque>
#include <map>

#include "records/inventory.h"
#include "records/selection_rows.h"

namespace podesk::selection {
namespace {

using RowsByItem = std::map<std::string_view, std::deque<Record>>;

bool IsLot(const Record& line) { return line[ReceiptLineRow::ItemTypeFlag] == Item::LotControlled; }

double TrackedQuantity(const Record& line) {
  const bool tracked = IsLot(line) || line[ReceiptLineRow::ItemTypeFlag] == Item::Serialised;
  return tracked ? line[ReceiptLineRow::QuantityToReceive] : 0;
}

// A lot line of 250 takes one row; a serialised line of 3 takes three, and one of -5 none.
int RowCount(const Record& line, double quantity) {
  if (IsLot(line)) return quantity != 0 ? 1 : 0;
  return std::max(NearestInteger(quantity), 0);
}

bool HasItem(const Record& row) { return !IsBlank(row[ReceiptSerialRow::ItemKey]); }
bool HasSerialNumber(const Record& row) { return !IsBlank(row[ReceiptSerialRow::SerialNumber]); }

RowsByItem GroupByItem(std::span<const Record> serialRows) {
  RowsByItem groups;
  for (const Record& row : serialRows) {
    if (HasItem(row)) groups[row[ReceiptSerialRow::ItemKey]].push_back(row);
  }
  return groups;
}

// Takes the line's old rows from the front of its item's, and gives its new ones.
std::vector<Record> RowsOfLine(const Record& line, double before, std::deque<Record>& ofItem) {
  // Capped by what is left, since the item may have fewer rows than the earlier quantity called
  // for. Taken rows leave the pool, so a second line of the same item gets the next ones.
  const auto end = ofItem.begin() + std::min<std::ptrdiff_t>(RowCount(line, before), ofItem.size());
  std::vector<Record> rows(ofItem.begin(), end);
  ofItem.erase(ofItem.begin(), end);

  const double quantity = TrackedQuantity(line);
  const std::string_view text = IsLot(line) ? line.Text(ReceiptLineRow::QuantityToReceive) : "1";
  // A lot row's own quantity is overwritten only when that of its line has changed.
  if (IsLot(line) && quantity != before && !rows.empty()) {
    rows.front().Set(ReceiptSerialRow::Quantity, text);
  }
  const int count = RowCount(line, quantity);
  // resize cuts from the end, so numbered rows move to the front first: A, blank, B cut to two
  // rows keeps A and B.
  if (count < std::ssize(rows)) std::ranges::stable_partition(rows, HasSerialNumber);
  rows.resize(count, Record(ReceiptSerialRow::RecordLength)
                         .Set(ReceiptSerialRow::ItemKey, line[ReceiptLineRow::ItemKey])
                         .Set(ReceiptSerialRow::Quantity, text));
  return rows;
}

bool NeedTooManyRows(std::span<const Record> lineRows) {
  std::int64_t count = 0;
  for (const Record& line : lineRows) count += RowCount(line, TrackedQuantity(line));
  return count > MostSerialRows;
}

}  // namespace

std::vector<double> TrackedQuantities(std::span<const Record> lineRows) {
  std::vector<double> quantities(lineRows.size());
  std::ranges::transform(lineRows, quantities.begin(), TrackedQuantity);
  return quantities;
}

std::optional<std::vector<Record>> BuildSerialRows(std::span<const Record> lineRows,
                                                   std::span<const double> before,
                                                   std::span<const Record> serialRows) {
  if (NeedTooManyRows(lineRows)) return std::nullopt;
  RowsByItem unclaimed = GroupByItem(serialRows);
  std::vector<Record> rows;
  std::vector<std::string_view> changedItems;
  for (std::size_t i = 0; i < lineRows.size(); ++i) {
    const std::string_view item = lineRows[i][ReceiptLineRow::ItemKey];
    std::ranges::move(RowsOfLine(lineRows[i], before[i], unclaimed[item]),
                      std::back_inserter(rows));
    if (TrackedQuantity(lineRows[i]) != before[i]) changedItems.push_back(item);
  }
  // Waits for the end of the loop, because a later line of the same item may still have rows to
  // claim.
  for (const std::string_view item : changedItems) unclaimed.erase(item);
  for (auto& [item, added] : unclaimed) std::ranges::move(added, std::back_inserter(rows));
  return rows;
}

bool CheckSerialNumbersComplete(std::span<const Record> serialRows) {
  return std::ranges::all_of(
      serialRows, [](const Record& row) { return !HasItem(row) || HasSerialNumber(row); });
}

}  // namespace podesk::selection

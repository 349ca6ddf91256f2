/*
 * Holds the order being edited and converts between whole file records and the shorter rows that
 * the screens edit. Assign cuts the rows out of the stored lines, the screens change them in
 * place, and ToOrder builds full records again for saving. The import state decides which rows
 * then count as lines, so Assign resets it with every order.
 */
#include "entry/order_draft.h"

#include "common/numbers.h"
#include "entry/entry_slots.h"
#include "entry/screen_tables.h"
#include "platform/store/suite_path.h"
#include "records/order_line.h"
#include "records/payables.h"

namespace podesk::entry {
namespace {

// A row is only a part of its record, so its fields are reached through InRow, while fields of a
// whole line are not.
std::vector<Record> RowsOf(const std::vector<Record>& lines, TextField row) {
  std::vector<Record> rows;
  rows.reserve(lines.size());
  for (const Record& line : lines) rows.emplace_back(line[row]);
  return rows;
}

double JobCostAmount(const Record& row) {
  return RoundToCents(row[InRow(JobCostLine::AmountRemaining)]);
}

// The sum is rounded again because cents are not exact in binary: ten amounts of 0.10 add up to
// slightly less than 1.00.
double Sum(const PagedRows& rows, double (*amountOf)(const Record&)) {
  double sum = 0;
  for (const Record& row : rows.All()) sum += amountOf(row);
  return RoundToCents(sum);
}

}  // namespace

double RowExtension(const Record& row) {
  return RoundToCents(row[InRow(OrderLine::UnitCost)] * row[InRow(OrderLine::QuantityRemaining)]);
}

OrderDraft::OrderDraft(Frame& frame)
    : frame_(frame),
      lines_(frame, LineWorkSlot, LineRowsPerPage),
      jobCostRows_(frame, JobCostWorkSlot, JobCostRowsPerPage) {}

void OrderDraft::Assign(const StoredOrder& order) {
  header_ = order.Header;
  lines_.Assign(RowsOf(order.Lines, OrderLine::Row));
  jobCostRows_.Assign(RowsOf(order.JobCostLines, JobCostLine::Row));
  importMode_ = LineImportMode::NotLookedAt;
}

// The rebuilt lines carry no order number yet. OrderStore sets it when it writes them.
StoredOrder OrderDraft::ToOrder() const {
  StoredOrder order{.Header = header_};
  for (const Record& row : lines_.All()) {
    if (IsLine(row)) order.Lines.push_back(LineOf(row));
  }
  for (const Record& row : jobCostRows_.All()) {
    if (row.IsBlank()) continue;
    order.JobCostLines.emplace_back(JobCostLine::RecordLength).Set(JobCostLine::Row, row.Bytes());
  }
  return order;
}

bool OrderDraft::ImportOrderLines() {
  if (importMode_ != LineImportMode::NotLookedAt) return false;
  // Set before the tests, so that a failed look also counts and is not repeated on the next visit.
  importMode_ = LineImportMode::LookedAt;
  if (lines_.PageCount() > 1 || !lines_.Row(1).IsBlank()) return false;

  // A check number of 12345 gives the name APC12345.
  const std::string name = Join("APC", TrimText(header_[OrderHeader::CheckNumber.Part(0, 5)]));
  if (!IsPlainFileName(name)) return false;
  const std::string path = Join(frame_.Entry(Slot::Vendors).SlotDirectory, '\\', name);
  const auto texts = frame_.Services().Files().ReadLines(path);
  if (!texts) return false;
  // Each line of text becomes a row as it stands, so the text must be laid out like
  // OrderLine::Row.
  lines_.Assign(std::vector<Record>(texts->begin(), texts->end()));
  importMode_ = LineImportMode::Imported;
  return true;
}

double OrderDraft::Subtotal() const { return Sum(lines_, RowExtension); }

double OrderDraft::JobCostTotal() const { return Sum(jobCostRows_, JobCostAmount); }

// The key is zero-filled before the search. A blank record instead of null lets callers read its
// fields without a test.
Record OrderDraft::VendorRecord() const {
  const std::string key = ZeroFillNumber(header_[OrderHeader::VendorBlock.Key]);
  const Record* vendor = frame_.File(Slot::Vendors).Find(key);
  return vendor != nullptr ? *vendor : Record(Vendor::RecordLength);
}

// Of an import, only the rows that have a date count.
bool OrderDraft::IsLine(const Record& row) const {
  // An imported row whose day is zero is left out of the saved order, though it stays on the
  // screen.
  if (row.IsBlank()) return false;
  return importMode_ != LineImportMode::Imported ||
         NumberValue(row[InRow(OrderLine::RequiredDate.Day())]) != 0;
}

Record OrderDraft::LineOf(const Record& row) const {
  Record line(OrderLine::RecordLength);
  line.Set(OrderLine::Row, row.Bytes());
  line.ZeroFill(OrderLine::Account.First());
  line.ZeroFill(OrderLine::Account.Second());
  // A blank requisition number stays blank instead of turning into zeros.
  if (frame_.Options().RequisitionNumbers == 'Y' &&
      !IsZeroOrBlank(line[OrderLine::RequisitionNumber])) {
    line.ZeroFill(OrderLine::RequisitionNumber);
  }
  return line;
}

}  // namespace podesk::entry

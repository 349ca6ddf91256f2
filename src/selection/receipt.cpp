/*
 * Holds one order while the user works on it: the order as stored, and beside it the header, line,
 * job-cost and serial rows that the screens edit. Load unpacks an order into the rows, and
 * ApplySelection packs them back and has the order store replace the old version. The serial rows
 * depend on the quantities in the line rows, so BuildSerialWorkFile has to run after lines are
 * edited and before the serial rows are used.
 */
#include "selection/receipt.h"

#include "records/selection_rows.h"
#include "selection/order_store.h"
#include "selection/receipt_amounts.h"
#include "selection/selection_layout.h"
#include "selection/serial_rows.h"

namespace podesk::selection {

Receipt::Receipt(Frame& frame)
    : frame_(frame),
      header_(ReceiptHeader::RecordLength),
      lines_(frame, LineRowSlot, RowsPerPage),
      jobCost_(frame, JobCostRowSlot, JobCostRowsPerPage),
      serials_(frame, SerialRowSlot, RowsPerPage) {}

void Receipt::Load(StoredOrder order) {
  const ReceiptRows rows = UnpackPoHeader(order, frame_.Options());
  Assign(rows);
  // A selected order's stored serial rows already match its quantities. Any other starts from
  // zeros, so that BuildSerialWorkFile sees a difference and makes the rows.
  serialQuantities_ =
      order.IsSelected() ? TrackedQuantities(rows.Lines) : std::vector<double>(rows.Lines.size());
  terms_ = ReadOrderTerms(frame_, order.Header);
  defaultRetention_ = ReadVendorRetention(frame_, order.Header);
  // Moved last, because the reads above still need the order's header.
  order_ = std::move(order);
}

void Receipt::Clear() {
  Assign({.Header = Record(ReceiptHeader::RecordLength)});
  serialQuantities_.clear();
  terms_ = {};
  defaultRetention_.clear();
  order_.reset();
}

bool Receipt::ShowsOrder() const {
  // Zero-filling both sides lets a number typed without its leading zeros still match.
  return order_ &&
         ZeroFillNumber(header_[ReceiptHeader::OrderNumber]) == ZeroFillNumber(order_->Number());
}

void Receipt::RestoreKeys() {
  if (!order_) return;
  header_.Set(ReceiptHeader::OrderNumber, order_->Number())
      .Set(ReceiptHeader::VendorKey, order_->Header[OrderHeader::VendorBlock.Key])
      .Set(ReceiptHeader::VendorName, order_->Header[OrderHeader::VendorBlock.Name]);
}

double Receipt::ShownFreight() const { return AmountFactor() * header_[ReceiptHeader::Freight]; }

double Receipt::ShownLineSubtotal() const { return AmountFactor() * LineSubtotal(lines_.All()); }

double Receipt::ShownJobCostTotal() const { return AmountFactor() * JobCostTotal(jobCost_.All()); }

bool Receipt::BuildSerialWorkFile() {
  const std::vector<Record> lines = LineRows();
  std::vector<double> quantities = TrackedQuantities(lines);
  if (!linesChanged_ && quantities == serialQuantities_) return true;
  // The old quantities are passed along with the new lines, so they may be replaced only once the
  // build has succeeded.
  const auto rows = BuildSerialRows(lines, serialQuantities_, serials_.All());
  if (!rows) return false;
  serials_.Assign(*rows, serials_.PageNumber());
  serialQuantities_ = std::move(quantities);
  linesChanged_ = false;
  return true;
}

void Receipt::ApplySelection(Action action) {
  const StoredOrder& loaded = order_.value();
  const ReceiptRows rows{header_, LineRows(), jobCost_.All(), serials_.All()};
  StoredOrder changed =
      action == Action::Select ? Selected(loaded, rows) : Unselected(loaded, rows);
  // After a conflict the loaded copy stays, and with it the user's entries.
  if (ReplaceOrder(frame_, loaded, changed)) order_ = std::move(changed);
}

void Receipt::Assign(const ReceiptRows& rows) {
  header_ = rows.Header;
  lines_.Assign(rows.Lines);
  jobCost_.Assign(rows.JobCost);
  serials_.Assign(rows.Serials);
  linesChanged_ = false;
}

std::vector<Record> Receipt::LineRows() const {
  std::vector<Record> rows = lines_.All();
  // Gives exactly one row for each order line, since Selected and Unselected index the rows by
  // line.
  rows.resize(LineCount());
  return rows;
}

int Receipt::AmountFactor() const {
  return order_ ? order_->Header[OrderHeader::HeaderInteger] : 1;
}

}  // namespace podesk::selection

/*
 * Turns a stored order into the rows that the screens edit, and edited rows back into an order to
 * store. Tables of field pairs drive the plain copying in both directions, and the functions
 * around them handle what is conditional or reformatted. UnpackPoHeader runs when an order is
 * loaded. Selected and Unselected work on a copy of the loaded order, so header and line fields
 * that have no counterpart in the rows keep their stored values. Lines are paired by index, while
 * Selected builds the job-cost and serial records afresh.
 */
#include "selection/receipt_rows.h"

#include <span>

#include "common/dates.h"
#include "common/numbers.h"
#include "records/order_line.h"
#include "records/selection_rows.h"
#include "selection/receipt_amounts.h"

namespace podesk::selection {
namespace {

// In single precision this lies just below 0.0001, so that a change of one ten-thousandth counts.
constexpr double CostTolerance = 0.0001F;

// A field that a record and its row both have.
struct SharedField {
  TextField InRecord, InRow;
};

constexpr SharedField HeaderFields[] = {{OrderHeader::OrderNumber, ReceiptHeader::OrderNumber},
                                        {OrderHeader::VendorBlock.Key, ReceiptHeader::VendorKey},
                                        {OrderHeader::VendorBlock.Name, ReceiptHeader::VendorName},
                                        {OrderHeader::ReceiptBlock, ReceiptHeader::ReceiptBlock},
                                        {OrderHeader::Discount, ReceiptHeader::Discount}};

// Used only from record to row. On the way back SetReceipt writes just the quantity and the unit
// cost.
constexpr SharedField LineFields[] = {
    {OrderLine::ItemKey, ReceiptLineRow::ItemKey},
    {OrderLine::Description, ReceiptLineRow::Description},
    {OrderLine::QuantityRemaining, ReceiptLineRow::QuantityRemaining},
    {OrderLine::UnitCost, ReceiptLineRow::UnitCost},
    {OrderLine::QuantityToReceive, ReceiptLineRow::QuantityToReceive},
    {OrderLine::Account, ReceiptLineRow::Account},
    {OrderLine::ItemTypeFlag, ReceiptLineRow::ItemTypeFlag}};

// The first pair moves everything from the job-cost key through the retention as one block, so
// record and row must lay out that stretch alike.
constexpr SharedField JobCostFields[] = {
    {Spanning(JobCostLine::JobCostKey, JobCostLine::Retention), ReceiptJobCostRow::Distribution},
    {JobCostLine::UnitsOrdered, ReceiptJobCostRow::UnitsOrdered},
    {JobCostLine::UnitsRemaining, ReceiptJobCostRow::UnitsRemaining},
    {JobCostLine::UnitsToReceive, ReceiptJobCostRow::UnitsToReceive},
    {JobCostLine::AmountOrdered, ReceiptJobCostRow::AmountOrdered},
    {JobCostLine::AmountRemaining, ReceiptJobCostRow::AmountRemaining},
    {JobCostLine::AmountToReceive, ReceiptJobCostRow::AmountToReceive}};

constexpr SharedField SerialFields[] = {{SerialLine::ItemKey, ReceiptSerialRow::ItemKey},
                                        {SerialLine::SerialNumber, ReceiptSerialRow::SerialNumber},
                                        {SerialLine::Quantity, ReceiptSerialRow::Quantity}};

// Fields that the table does not name stay as a new record has them, and the caller fills in those
// it needs.
Record RowOf(const Record& record, std::span<const SharedField> fields, int length) {
  Record row(length);
  for (const auto& [inRecord, inRow] : fields) row.Set(inRow, record[inRecord]);
  return row;
}

Record RecordOf(const Record& row, std::span<const SharedField> fields, int length) {
  Record record(length);
  for (const auto& [inRecord, inRow] : fields) record.Set(inRecord, row[inRow]);
  return record;
}

// A key of nothing but zero bytes counts as unused, as does a blank one.
bool IsUnused(std::string_view key) {
  return IsBlank(key) || key.find_first_not_of('\0') == std::string_view::npos;
}

Record HeaderBuffer(const StoredOrder& order) {
  using namespace ReceiptHeader;
  Record buffer = RowOf(order.Header, HeaderFields, RecordLength);
  // The table copies the receipt block whatever the state of the order, so what stands there is
  // dropped unless the order is selected.
  if (!order.IsSelected()) buffer.Clear(ReceiptBlock);
  // Freight is not in the table. It stays unset when it is no more than half a cent, and becomes
  // blank when its rounded text does not fit the field.
  if (const double freight = order.Header[OrderHeader::Freight]; IsSignificant(freight)) {
    buffer.Set(Freight, RoundedTextWithin(freight, Freight.Length).value_or(""));
  }
  return buffer;
}

Record LineRow(const Record& line, bool selected, const OrderOptions& options) {
  using namespace ReceiptLineRow;
  Record row = RowOf(line, LineFields, RecordLength);
  // The required date and the requisition number are set here for display and are not written
  // back.
  row.Set(RequiredDate, DateDisplayText(line[OrderLine::RequiredDate]));
  if (options.RequisitionNumbers == 'Y') {
    row.Set(RequisitionNumber, line[OrderLine::RequisitionNumber]);
  }
  // A selected order keeps the quantity stored with it; the options apply only to one that is not
  // selected.
  if (selected) return row;
  // Here any option but 'N' fills the quantity, while JobCostRow fills only on 'Y'.
  const bool fills = options.FillReceivedWithRemaining != 'N';
  return row.Set(QuantityToReceive, fills ? row.Text(QuantityRemaining) : "");
}

Record JobCostRow(const Record& line, bool selected, const OrderOptions& options) {
  using namespace ReceiptJobCostRow;
  Record row = RowOf(line, JobCostFields, RecordLength);
  if (selected) return row;
  const bool fills = options.FillReceivedWithRemaining == 'Y';
  return row.Set(UnitsToReceive, fills ? row.Text(UnitsRemaining) : "")
      .Set(AmountToReceive, fills ? row.Text(AmountRemaining) : "");
}

// Compares the numbers and not their text, so 5 and 5.00 are the same. A unit cost going from
// 1.2500 to 1.2503 is a change, but a quantity going from 5 to 5.004 is not, as it stays within
// half a cent.
bool HasChanged(const Record& line, const Record& row) {
  const double quantity = line[OrderLine::QuantityToReceive];
  return IsSignificant(quantity - row[ReceiptLineRow::QuantityToReceive]) ||
         std::abs(line[OrderLine::UnitCost] - row[ReceiptLineRow::UnitCost]) >= CostTolerance;
}

// The caller names the row field that supplies the quantity: Selected takes what is to be
// received, Unselected what remains.
void SetReceipt(Record& line, const Record& row, NumericText quantity) {
  line.Set(OrderLine::QuantityToReceive, row.Text(quantity))
      .Set(OrderLine::UnitCost, row.Text(ReceiptLineRow::UnitCost));
}

std::vector<Record> JobCostRecords(std::string_view orderNumber, const std::vector<Record>& rows) {
  std::vector<Record> records;
  for (const Record& row : rows) {
    // Rows left blank between others are dropped, so the stored records close up.
    if (IsUnused(row[ReceiptJobCostRow::Codes])) continue;
    // The rows do not carry the order number, so each record gets it here.
    records.push_back(RecordOf(row, JobCostFields, JobCostLine::RecordLength)
                          .Set(JobCostLine::OrderNumber, orderNumber));
  }
  return records;
}

// A quantity that the record has no room for is left out, since its first digits would read as
// another number.
std::string StoredSerialQuantity(const Record& row) {
  const std::string_view typed = TrimBothEnds(row.Text(ReceiptSerialRow::Quantity));
  const auto fits = [](std::string_view text) {
    return Length(text) <= SerialLine::Quantity.Length;
  };
  // What was typed is kept as it is when it fits. Otherwise the number is written anew: if there
  // were room for six characters, 0012.500 would be too long, but 12.5 would fit.
  if (fits(typed)) return std::string(typed);
  const std::string shortest = NumberText(row[ReceiptSerialRow::Quantity]);
  return fits(shortest) ? shortest : "";
}

std::vector<Record> SerialRecords(std::string_view orderNumber, const std::vector<Record>& rows) {
  std::vector<Record> records;
  for (const Record& row : rows) {
    if (IsUnused(row[ReceiptSerialRow::ItemKey])) continue;
    // The quantity is set after the table has copied it, so that the checked text replaces the
    // copied one.
    records.push_back(RecordOf(row, SerialFields, SerialLine::RecordLength)
                          .Set(SerialLine::OrderNumber, orderNumber)
                          .Set(SerialLine::Quantity, StoredSerialQuantity(row)));
  }
  return records;
}

}  // namespace

ReceiptRows UnpackPoHeader(const StoredOrder& order, const OrderOptions& options) {
  const bool selected = order.IsSelected();
  ReceiptRows rows{.Header = HeaderBuffer(order)};
  for (const Record& line : order.Lines) rows.Lines.push_back(LineRow(line, selected, options));
  for (const Record& line : order.JobCostLines) {
    rows.JobCost.push_back(JobCostRow(line, selected, options));
  }
  // Without a selection there are no serial rows yet. Receipt::BuildSerialWorkFile makes them from
  // the quantities.
  if (!selected) return rows;
  for (const Record& serial : order.Serials) {
    rows.Serials.push_back(RowOf(serial, SerialFields, ReceiptSerialRow::RecordLength));
  }
  return rows;
}

StoredOrder Selected(StoredOrder order, const ReceiptRows& rows) {
  order.Header.Set(OrderHeader::SelectionFlag, OrderHeader::Selected)
      .Set(OrderHeader::Discount, rows.Header[ReceiptHeader::Discount])
      .Set(OrderHeader::ReceiptBlock, rows.Header[ReceiptHeader::ReceiptBlock])
      .Set(OrderHeader::Freight, rows.Header[ReceiptHeader::Freight]);
  // Needs a row for each line of the order, in the same order; Receipt::LineRows sees to that.
  for (std::size_t i = 0; i < order.Lines.size(); ++i) {
    // A line left alone stays identical to the loaded one, which lets the order store skip writing
    // it.
    if (!HasChanged(order.Lines[i], rows.Lines[i])) continue;
    SetReceipt(order.Lines[i], rows.Lines[i], ReceiptLineRow::QuantityToReceive);
  }
  order.JobCostLines = JobCostRecords(order.Number(), rows.JobCost);
  order.Serials = SerialRecords(order.Number(), rows.Serials);
  return order;
}

// Puts the quantity to receive back to what remains, and clears the receipt block, the freight and
// the serial records. Unit costs are still taken from the rows, so a cost the user has changed is
// kept. The job-cost records stay as they were loaded, whatever the job-cost rows now hold.
StoredOrder Unselected(StoredOrder order, const ReceiptRows& rows) {
  order.Header.Set(OrderHeader::SelectionFlag, OrderHeader::Unselected)
      .Clear(OrderHeader::ReceiptBlock)
      .Set(OrderHeader::Freight, 0);
  for (std::size_t i = 0; i < order.Lines.size(); ++i) {
    SetReceipt(order.Lines[i], rows.Lines[i], ReceiptLineRow::QuantityRemaining);
  }
  order.Serials.clear();
  return order;
}

}  // namespace podesk::selection

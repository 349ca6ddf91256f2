/*
 * Describes the order files: headers, their lines of several kinds, pending changes, and the
 * definitions for reports, sort keys and zooms. The files of lines and changes point back to a
 * header by order number, which is unique in the header file and may repeat in theirs. The
 * functions pass their keys and columns to File, which sorts the columns by place, so the order in
 * which they are written below does not show in the result. OrderFiles gathers the definitions for
 * the catalogue.
 */
#include "records/catalogue_parts.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/report_files.h"
#include "records/zoom_file.h"

namespace podesk::catalogue {
namespace {

FileDefinition Headers() {
  using namespace OrderHeader;
  // Unique fills in the segments alone, so Fixed is set on a named key before it joins the list.
  // The header's other three keys are not given this mark.
  KeyLayout byNumber = Unique({OrderNumber});
  byNumber.Fixed = true;
  // The columns outside the two address blocks. A CSV row that leaves out amount_factor gets 1
  // instead of 0, and one without drop_ship gets the number of NormalOrder.
  const std::vector<Column> details = {
      CodeColumn("order", OrderNumber),
      {"apply_to", ApplyTo},
      {"selection", SelectionFlag},
      {"status", OrderStatus},
      {"terms", Terms},
      {"ship_via", ShipVia},
      {"fob", Fob},
      {"discount", Discount},
      {"order_date", OrderDate},
      {"required_date", RequiredDate},
      {"cancel_date", CancelDate},
      CodeColumn("check_number", CheckNumber),
      {"check_amount", CheckAmount},
      {"check_date", CheckDate},
      {"discount_taken", DiscountTaken},
      CodeColumn("recurring", RecurringKey),
      CodeColumn("comment", CommentCode),
      CodeColumn("branch", BranchKey),
      CodeColumn("responsibility", ResponsibilityKey),
      CodeColumn("class", ClassKey),
      {"cash_account", CashAccount},
      {"invoice_number", InvoiceNumber},
      {"invoice_date", InvoiceDate},
      {"due_date", DueDate},
      {"discount_date", DiscountDate},
      {"age_date", AgeDate},
      {"freight", Freight},
      {"back_order_sequence", BackOrderSequence},
      WithDefault({"amount_factor", HeaderInteger}, "1"),
      WithDefault({"drop_ship", DropShip}, std::to_string(NormalOrder))};
  // The order number as last segment puts the orders of one vendor, status or selection flag in
  // number order. The inner WithAddress adds the ship-to block to the details and the outer one
  // the vendor block. Their prefixes keep vendor_name and ship_to_name apart, as FindColumn
  // returns just the first match for a name.
  return File(FileName, RecordLength,
              {byNumber, Repeating({VendorBlock.Key, OrderNumber}),
               Repeating({OrderStatus, OrderNumber}), Repeating({SelectionFlag, OrderNumber})},
              WithAddress("vendor_", CodeColumn("vendor", VendorBlock.Key), VendorBlock,
                          WithAddress("ship_to_", CodeColumn("ship_to", ShipToBlock.Key),
                                      ShipToBlock, details)));
}

FileDefinition Lines() {
  using namespace OrderLine;
  // An order can have many lines, and the same item more than once, so neither key is unique. The
  // second key leads from an item to the orders that hold it.
  return File(FileName, RecordLength, {Repeating({OrderNumber}), Repeating({ItemKey, OrderNumber})},
              {CodeColumn("order", OrderNumber),
               CodeColumn("item", ItemKey),
               {"description", Description},
               CodeColumn("location", Location),
               {"required_date", RequiredDate},
               {"unit_cost", UnitCost},
               {"ordered", QuantityOrdered},
               {"remaining", QuantityRemaining},
               {"account", Account},
               CodeColumn("requisition", RequisitionNumber),
               {"to_receive", QuantityToReceive},
               {"item_type", ItemTypeFlag}});
}

FileDefinition JobCostLines() {
  using namespace JobCostLine;
  return File(FileName, RecordLength, {Repeating({OrderNumber})},
              {CodeColumn("order", OrderNumber),
               {"job_key", JobCostKey},
               {"cost_type", CostType},
               CodeColumn("unit", UnitCode),
               {"description", Description},
               {"retention", Retention},
               {"units_ordered", UnitsOrdered},
               {"units_remaining", UnitsRemaining},
               {"amount_ordered", AmountOrdered},
               {"amount_remaining", AmountRemaining},
               {"units_to_receive", UnitsToReceive},
               {"amount_to_receive", AmountToReceive}});
}

FileDefinition SerialLines() {
  using namespace SerialLine;
  return File(FileName, RecordLength, {Repeating({OrderNumber})},
              {CodeColumn("order", OrderNumber),
               CodeColumn("item", ItemKey),
               {"serial_number", SerialNumber},
               {"quantity", Quantity}});
}

FileDefinition PendingChanges() {
  using namespace PendingChange;
  // Much like an order line, but with one change in quantity in place of ordered, remaining and
  // to_receive, and without a key by item.
  return File(FileName, RecordLength, {Repeating({OrderNumber})},
              {CodeColumn("order", OrderNumber),
               CodeColumn("item", ItemKey),
               {"description", Description},
               CodeColumn("location", Location),
               {"required_date", RequiredDate},
               {"unit_cost", UnitCost},
               {"change", QuantityChange},
               {"account", Account},
               CodeColumn("requisition", RequisitionNumber),
               {"item_type", ItemTypeFlag}});
}

FileDefinition ReportDefinitions() {
  using namespace ReportDefinitionRecord;
  // A report key has to be unique only within its type. The second key runs through one type by
  // description, where equal descriptions are allowed.
  return File(FileName, RecordLength,
              {Unique({ReportTypeCode, ReportKey}), Repeating({ReportTypeCode, Description})},
              {{"key", ReportKey},
               {"description", Description},
               {"values", Values},
               {"type", ReportTypeCode}});
}

FileDefinition SortKeys() {
  using namespace SortKeyRecord;
  std::vector<Column> columns = {{"file", DataFile}, {"sequence", Sequence}};
  for (int i = 0; i < PartCount; ++i) {
    // KeyPart counts from 0 and the names from 1: KeyPart(0) gives position1, length1 and code1.
    const std::string number = std::to_string(i + 1);
    columns.insert(columns.end(), {{"position" + number, KeyPart(i).Position},
                                   {"length" + number, KeyPart(i).Length},
                                   {"code" + number, KeyPart(i).Code}});
  }
  return File(FileName, RecordLength, {Unique({DataFile, Sequence})}, columns);
}

FileDefinition ZoomDefinitions() {
  using namespace ZoomRecord;
  FileDefinition file =
      File(FileName, FixedLength, {Unique({Type, Name})}, {{"type", Type}, {"name", Name}});
  // File takes a single record length, so the longest length is set on the finished definition.
  file.Layout.LongestRecord = LongestRecord;
  return file;
}

}  // namespace

std::vector<FileDefinition> OrderFiles() {
  return {Headers(),           Lines(),    JobCostLines(),   SerialLines(), PendingChanges(),
          ReportDefinitions(), SortKeys(), ZoomDefinitions()};
}

}  // namespace podesk::catalogue

/*
 * Holds the fixed facts about five reports as data: the sequences a user can pick, the sort fields
 * behind them, and the entry fields and captions of the definition screen. ReportOfNumber calls
 * one builder function, which returns a fresh Report by value, so a caller may keep or change its
 * copy. The builders share the sort fields and the two helpers KeyFields and RangeFields. A
 * sequence and its ranges belong together: range 0 bounds the sequence's First field and range 1
 * its Second, so a change to one needs a look at the other.
 */
#include "reports/setup/report_table.h"

#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/report_files.h"

namespace podesk::reports {
namespace {

using FieldGroup = std::vector<SelectionField>;

// Shared by the key and range fields, so that their labels line up. Fields placed elsewhere give
// their own column.
constexpr int LabelColumn = 25;
constexpr std::string_view PrintCaption = "- Print (Y/N) ? -";
constexpr std::string_view OrdersCaption = "- Print which Orders - ";

// The overloads take the sort type from the type of the field, so a date cannot end up being
// sorted as text by a slip in the tables below.
constexpr SortField By(TextField field) { return {field, SortType::Text}; }
constexpr SortField By(DateField field) { return {field, SortType::Date}; }

constexpr SortField OrderNumber = By(OrderHeader::OrderNumber);
constexpr SortField VendorKey = By(OrderHeader::VendorBlock.Key);
constexpr SortField CancelDate = By(OrderHeader::CancelDate);
constexpr SortField LineDate = By(OrderLine::RequiredDate);

// These two fields take rows 7 and 8 in all five reports, so a report's own fields have to start
// below them. Only the label of the key varies.
FieldGroup KeyFields(std::string_view keyLabel = "REPORT KEY ") {
  using namespace ReportDefinitionRecord;
  // The 0 is the Range, which means nothing for a Plain entry. It is written out because KeyNumber
  // comes after it.
  return {{keyLabel, 7, LabelColumn, EntryKind::Plain, ReportKey.Length, 0, ByKey},
          {"DESCRIPTION", 8, LabelColumn, EntryKind::Plain, Description.Length, 0, ByDescription}};
}

// Takes two rows: RangeFields(1, 17) puts BEGINNING on row 17 and ENDING on row 18, both for the
// second sort field. The caller has to keep both rows free.
FieldGroup RangeFields(int range, int row) {
  // Length is given as 0 because a bound does not use it. KeyNumber stays at its default of -1.
  return {{"BEGINNING ", row, LabelColumn, EntryKind::Beginning, 0, range},
          {"ENDING    ", row + 1, LabelColumn, EntryKind::Ending, 0, range}};
}

Report ExpectedDeliveries() {
  return {.Number = 1,
          .Title = "EXPECTED DELIVERIES REPORT",
          .Program = "ARRIVALS",
          .Sequences = {{"REQUEST DATE/ITEM KEY", 2, LineDate, By(OrderLine::ItemKey)},
                        {"ORDER NO./REQUEST DATE", OrderHeader::ByNumber, OrderNumber, LineDate},
                        {"VENDOR KEY/REQUEST DATE", OrderHeader::ByVendor, VendorKey, LineDate}},
          .FieldGroups = {KeyFields(), RangeFields(0, 12), RangeFields(1, 17)}};
}

Report Commitments() {
  // Takes in just a part of the description. Items whose descriptions differ only outside that
  // part are equal in this field, and the second sort field decides between them.
  constexpr SortField ItemKey = By(Item::Key), Description = By(Item::Description.Part(0, 10));
  return {.Number = 2,
          .Title = "INVENTORY PURCHASE COMMITMENT REPORT",
          .Program = "STOCKDUE",
          .UsesLocations = true,
          .Sequences = {{"ITEM KEY/ORDER NO.", Item::ByKey, ItemKey, OrderNumber},
                        {"ITEM KEY/REQ DATE ", Item::ByKey, ItemKey, LineDate},
                        {"ITEM KEY/CANCEL DATE ", Item::ByKey, ItemKey, CancelDate},
                        {"ITEM DESCRIP/ORDER NO.", Item::ByDescription, Description, OrderNumber},
                        {"ITEM DESCRIP/REQ DATE", Item::ByDescription, Description, LineDate},
                        {"ITEM DESCRIP/CANCEL DATE", Item::ByDescription, Description, CancelDate}},
          .FieldGroups = {KeyFields("REPORT  KEY"),
                          RangeFields(0, 12),
                          RangeFields(1, 17),
                          {{"LOCATION KEY", 22, 3, EntryKind::Location, LocationName::Key.Length}},
                          {{"DETAIL", 22, 63, EntryKind::YesOrNo}}},
          .Captions = {{PrintCaption, 20, 61}}};
}

// Each sequence here has one sort field, so Second keeps its default and there is a single range.
// Sequences with a negative key number, -4 to -8, reach OPENLIST by way of the sort index program,
// which is why SortFileSlot is set.
Report OpenOrders() {
  return {.Number = 3,
          .Title = "OPEN ORDER REPORT",
          .Program = "OPENLIST",
          .SortFileSlot = Slot::Orders,
          .UsesJobCost = true,
          .Sequences = {{"ORDER NO. ", OrderHeader::ByNumber, OrderNumber},
                        {"VENDOR KEY", OrderHeader::ByVendor, VendorKey},
                        {"ORDER DATE", -4, By(OrderHeader::OrderDate)},
                        {"REQUEST DATE", -5, By(OrderHeader::RequiredDate)},
                        {"CANCEL DATE", -6, CancelDate},
                        {"BRANCH KEY", -7, By(OrderHeader::BranchKey)},
                        {"RESP. KEY", -8, By(OrderHeader::ResponsibilityKey)}},
          .FieldGroups = {KeyFields(),
                          RangeFields(0, 13),
                          {{"VENDOR ADDRESS   ", 19, 5, EntryKind::YesOrNo},
                           {"ORDER LINE DETAIL", 20, 5, EntryKind::YesOrNo},
                           {"RECEIVED ITEMS   ", 21, 5, EntryKind::YesOrNo}},
                          {{"ALL, BACK, CHANGE, NEW (A/B/C/N)", 21, 40, EntryKind::OrderChoice}}},
          .Captions = {{PrintCaption, 17, 5}, {OrdersCaption, 19, 46}}};
}

// Has a single sequence, so the setup program shows no sequence list and goes straight to the
// definitions.
Report OrderPrinting() {
  return {.Number = 4,
          .Title = "PRINT & POST PURCHASE ORDERS",
          .Program = "ORDPRINT",
          .Width = PrintWidth::Special,
          .Sequences = {{"ORDER NO. ", OrderHeader::ByNumber, OrderNumber}},
          .FieldGroups = {KeyFields(),
                          {{"NEW, BACK, CHANGE, ALL (N/B/C/A)", 13, 25, EntryKind::OrderChoice}},
                          RangeFields(0, 17)},
          .Captions = {{OrdersCaption, 11, 23}}};
}

// Only the first sequence, with key number -3, needs a sort index, here over the lines instead of
// the orders. Its name is split at the slash: REQUISITION NO. labels range 0 and REQUEST DATE
// range 1.
Report Requisitions() {
  constexpr SortField Requisition = By(OrderLine::RequisitionNumber);
  return {
      .Number = 5,
      .Title = "REQUISITION REPORT",
      .Program = "NEEDLIST",
      .SortFileSlot = Slot::Lines,
      .Sequences = {{"REQUISITION NO./REQUEST DATE", -3, Requisition, LineDate},
                    {"ORDER NO. /REQUISITION NO.", OrderHeader::ByNumber, OrderNumber, Requisition},
                    {"VENDOR KEY/REQUISITION NO.", OrderHeader::ByVendor, VendorKey, Requisition}},
      .FieldGroups = {KeyFields(), RangeFields(0, 12), RangeFields(1, 17)}};
}

}  // namespace

// Report 1 has no case of its own and comes from the default, as would 0 or 6. A new report
// therefore needs a case here, or its number will silently start Expected Deliveries.
Report ReportOfNumber(int number) {
  switch (number) {
    case 2: return Commitments();
    case 3: return OpenOrders();
    case 4: return OrderPrinting();
    case 5: return Requisitions();
    default: return ExpectedDeliveries();
  }
}

}  // namespace podesk::reports

/*
 * Prepares what order selection needs and then passes control to it. It opens the terms file and
 * the work files for the line, job-cost and serial rows, and builds the screen tables: field
 * positions, headings, titles, help lines and the action bar. The tables depend on the company's
 * options, such as whether requisition numbers are shown and costs hidden. They travel in the
 * common block's extension, and the open files are passed on before the transfer.
 */
#include "selection/selection_loader.h"

#include "records/order_header.h"
#include "records/payables.h"
#include "records/selection_rows.h"
#include "selection/order_selection.h"
#include "selection/selection_layout.h"

namespace podesk::selection {
namespace {

FieldTable HeaderTable() {
  using namespace ReceiptHeader;
  // The groups cover fields 2 to 4, 5 to 17 and 18 to 19. Field 17 is the year of the age date,
  // just before the freight.
  FieldTable table{.FirstField = HeaderField::OrderNumber,
                   .Groups = {{HeaderField::OrderNumber, HeaderField::VendorName},
                              {HeaderField::InvoiceNumber, HeaderField::Freight - 1},
                              {HeaderField::Freight, HeaderField::Discount}}};
  const auto add = [&](std::string_view label, int row, TextField place) -> ScreenField& {
    constexpr int LabelColumn = 3, LabelWidth = 12, Gap = 3;
    return table.AddLabelled(FitText(label, LabelWidth), row, LabelColumn, place, Gap);
  };
  // Splitting turns the field just added into month, day and year, so a date takes up three
  // numbers: the invoice date has 6 to 8, and the due date starts at 9.
  const auto addDate = [&](std::string_view label, int row, DateField place) {
    add(label, row, place);
    table.SplitIntoDate();
  };
  // Fields are numbered in the order they are added, so this sequence has to match the constants
  // in HeaderField.
  add("P.O. NO", 6, OrderNumber).KeyNumber = OrderHeader::ByNumber;
  add("VENDOR KEY", 7, VendorKey).KeyNumber = OrderHeader::ByVendor;
  add("VENDOR NAME", 8, VendorName);
  add("INVOICE NO", 11, InvoiceNumber);
  addDate("INVOICE DATE", 12, InvoiceDate);
  addDate("DUE DATE", 13, DueDate);
  addDate("DISC DATE", 14, DiscountDate);
  addDate("AGE DATE", 15, AgeDate);
  add("FREIGHT", 18, Freight).Type = FieldType::Decimal;
  add("DISCOUNT", 19, Discount);
  table[HeaderField::VendorKey].Coded = table[HeaderField::VendorName].Coded = true;
  table[HeaderField::VendorName].NamesCode = true;
  return table;
}

struct GridColumn {
  std::string_view Heading;
  TextField Place;
};

// The columns stand side by side from `column` on.
SelectionGrid LayoutGrid(int column, const std::vector<GridColumn>& columns) {
  constexpr int FirstRow = 5;
  SelectionGrid grid{.ScreenHeading = Blanks(column - 1)};
  for (const auto& [heading, place] : columns) {
    // The heading built so far also measures the columns. A field 10 characters wide lengthens it
    // by 11 with its gap, so the next column starts 11 further right.
    grid.Fields.AddColumn(FirstRow, Length(grid.ScreenHeading) + 1, place);
    grid.ScreenHeading += CentreInWidth(heading, place.Length) + ' ';
  }
  return grid;
}

SelectionGrid LineGrid(bool requisitionNumbers) {
  using namespace ReceiptLineRow;
  // With requisition numbers the description is shown in its short form, next to the extra column.
  std::vector<GridColumn> columns = {
      {"ITEM KEY", ItemKey}, {"DESCRIPTION", requisitionNumbers ? ShortDescription : Description}};
  if (requisitionNumbers) columns.push_back({"REQ #", RequisitionNumber});
  columns.push_back({"REQ DATE", RequiredDate});
  columns.push_back({"QTY RMN", QuantityRemaining});
  // ScreenTables finds the unit cost and the quantity to receive by their place at the end, so
  // these two must stay last and in this order.
  columns.push_back({"UNIT COST", UnitCost});
  columns.push_back({"QTY RCV", QuantityToReceive});
  return LayoutGrid(1, columns);
}

SelectionGrid SerialGrid() {
  using namespace ReceiptSerialRow;
  return LayoutGrid(1,
                    {{"ITEM KEY", ItemKey}, {"SERIAL/LOT NO.", SerialNumber}, {"QTY", Quantity}});
}

// The help line of a screen names the other screens. Job cost is mentioned only when the company
// uses it, though the titles say "of 4" either way.
void SetScreenTexts(SelectionCommon& tables, bool jobCost) {
  const auto title = [](char number) {
    return Join(SelectionTitle, " - Screen ", number, " of 4");
  };
  constexpr std::string_view Header = "<Alt-1>=Header, ", Lines = "<Alt-2>=Line Items, ",
                             Serials = "<Alt-3>=Serial #'s, ", Pages = "<PgUp>,<PgDn>";
  const std::string_view jobs = jobCost ? "<Alt-4>=Job Cost, " : "";
  // With job cost the header screen has a third screen to name, and uses shorter labels for them.
  const std::string screens =
      jobCost ? "<Alt-2>=Lines, <Alt-3>=Serial, <Alt-4>=Job, " : Join(Lines, Serials);
  tables.HeaderTexts = {title('1'), Join("<F1>=Process, <F2>=Clear, ", screens, "<Esc>=Menu")};
  tables.LineTexts = {title('2'), Join(Header, Serials, jobs, Pages)};
  tables.SerialTexts = {title('3'), Join(Header, Lines, jobs, Pages)};
  tables.JobCostTexts = {title('4'), Join(Header, Lines, Serials, Pages)};
}

SelectionCommon ScreenTables(const SystemCommon& common, JobCostSetUp jobCosting) {
  constexpr int ActionColumn = 13;
  SelectionCommon tables;
  SetScreenTexts(tables, common.JobCostInterface);
  tables.Actions = ActionBar({"Select", "Unselect", "Inquire", "First", "Last", "Next", "Prior"},
                             ActionColumn, Action::Inquire);
  tables.HeaderFields = HeaderTable();
  tables.Lines = LineGrid(common.Options.RequisitionNumbers == 'Y');
  // Counted from the last column, since the requisition column shifts the numbers of those after
  // it.
  const int quantityField = tables.Lines.Fields.LastField();
  tables.UnitCostField = quantityField - 1;
  // A cost that the user may not see is not theirs to change either.
  const bool hidesCost = common.Options.ShowCostInSelection == 'N';
  // The first field the cursor may rest on in the line screen, as LineScreen::ArriveAt applies it.
  tables.LineEntryField = hidesCost ? quantityField : tables.UnitCostField;
  tables.Serials = SerialGrid();
  tables.JobCost = LayoutJobCostScreen(jobCosting, " REM UNT RCV UNT REM AMT  RCV AMT");
  // What remains of a row is the order's, and only shown; what is received is typed beside it.
  constexpr int UnitsRemaining = JobCostField::FirstAmount, AmountRemaining = UnitsRemaining + 2;
  for (const int remaining : {UnitsRemaining, AmountRemaining}) {
    tables.JobCost.Fields[remaining].ShownOnly = true;
  }
  // Moved only now, because laying out the job-cost screen above still reads it.
  tables.JobCosting = std::move(jobCosting);
  return tables;
}

}  // namespace

void RunSelectionLoader(Frame& frame) {
  frame.SetProgramTitle(SelectionTitle);
  frame.OpenFileSlot(TermsSlot, CodeDescription::FileName);
  // The work files hold the rows that Receipt pages through, and their slots must be the ones it
  // uses.
  frame.OpenWorkFile(LineRowSlot, ReceiptLineRow::FileName, ReceiptLineRow::RecordLength);
  frame.OpenWorkFile(JobCostRowSlot, ReceiptJobCostRow::FileName, ReceiptJobCostRow::RecordLength);
  frame.OpenWorkFile(SerialRowSlot, ReceiptSerialRow::FileName, ReceiptSerialRow::RecordLength);
  // Opens the job-cost files as well, so it has to come before the files are passed on.
  frame.Common().Extension = ScreenTables(frame.Common(), OpenJobCostFiles(frame));
  frame.PassFilesOn();
  frame.TransferTo(SelectionProgram);
}

}  // namespace podesk::selection

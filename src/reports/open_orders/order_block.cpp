/*
 * Prints one order of the report: the two addresses side by side, four header lines filled from
 * pictures, and a table of line items if the order carries any. Addresses, header lines and items
 * ask the pages for room before they print, so that breaks fall between them. The option for
 * requisition numbers, read once at construction, selects the table's heading and the width of its
 * description together. Names for the codes come from a lookup that lives as long as the block, so
 * a code that returns in a later order needs no further read.
 */
#include "reports/open_orders/order_block.h"

#include "common/dates.h"
#include "common/numbers.h"
#include "platform/runtime/picture.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "reports/shared/line_value.h"
#include "reports/shared/print_texts.h"

namespace podesk::reports {
namespace {

// The first two address rows are printed for each order, the other five only with full addresses.
constexpr int AddressLineCount = 7, NameLineCount = 2;
constexpr int VendorColumn = 13, ShipToLabelColumn = 71, ShipToColumn = 80;
constexpr int LineColumn = 3, LineRuleLength = 126;

// clang-format off
constexpr std::string_view HeaderPictures[] = {
  R"(PO NO.:   \   \  ORD  DATE: \\/\\/\\ CASH ACT: \  \ - \  \   LOC:   \             \ TERMS:    \             \ FREIGHT:  ########.##)",
  R"(SELECTED: !      REQU DATE: \\/\\/\\ INV NO:   \           \ BRNCH: \             \ FOB:      \             \ DISCOUNT: ########.##)",
  R"(STATUS:   \    \ CNCL DATE: \\/\\/\\ CHECK NO: \    \        RESP:  \             \ SHIP VIA: \             \ DISC TKN: ########.##)",
  R"(B/O SEQ:  \    \ CHK  DATE: \\/\\/\\ CHECK AMT: ########.##  CLASS: \             \ COMMENT:  \  \            ORD TOTAL:########.##)",
};
constexpr std::string_view LineHeading =
  "ITEM-KEY           DESCRIPTION                              LOC   REQ DATE  ORDERED REMAINING  UNIT COST    EXTENDED ACCOUNT ";
// LOC starts further left than in the plain heading, because the description is cut to 33
// characters to make room for the requisition number. PrintLineItem has to make the same choice,
// or the columns no longer stand under their headings.
constexpr std::string_view LineHeadingWithRequisition =
  "ITEM-KEY           DESCRIPTION                       LOC   REQ DATE  ORDERED REMAINING  UNIT COST    EXTENDED ACCOUNT   REQ NO.";
// clang-format on
constexpr int DescriptionBesideRequisition = 33;

// The key goes on top when there is one; otherwise the address itself starts in row 0. The resize
// pads with empty rows up to seven, so that both addresses can be read by the same index however
// short they are.
std::vector<std::string> BuildReportAddressBlock(const Record& header,
                                                 const AddressFields& address) {
  std::vector<std::string> lines = AddressLines(header, address);
  if (!IsBlank(header[address.Key])) lines.emplace(lines.begin(), header[address.Key]);
  lines.resize(AddressLineCount);
  return lines;
}

}  // namespace

OrderBlock::OrderBlock(Frame& frame, Printout& printout, ReportPages& pages, bool fullAddresses)
    : printout_(printout),
      pages_(pages),
      names_(frame),
      fullAddresses_(fullAddresses),
      requisitions_(frame.Options().RequisitionNumbers == 'Y') {}

void OrderBlock::Print(const OpenOrder& order) {
  PrintAddresses(order.Header);
  PrintHeaderLines(order);
  if (!order.Lines.empty()) PrintLineItems(order.Lines);
  // Closes the block even when there is no table, in which case it follows the header lines
  // directly.
  printout_.Tab(LineColumn).Line(std::string(LineRuleLength, '-'));
  printout_.Line();
}

void OrderBlock::PrintAddresses(const Record& header) {
  const auto vendor = BuildReportAddressBlock(header, OrderHeader::VendorBlock);
  const auto shipTo = BuildReportAddressBlock(header, OrderHeader::ShipToBlock);
  const auto printPair = [&](int i) {
    printout_.Tab(VendorColumn).Print(vendor[i]).Tab(ShipToColumn).Line(shipTo[i]);
  };
  pages_.BreakAt(7);
  printout_.Print("PURCH FROM: ").Print(vendor[0]);
  printout_.Tab(ShipToLabelColumn).Print("SHIP TO: ").Line(shipTo[0]);
  printPair(1);
  if (!fullAddresses_) return;
  pages_.BreakAt(4);
  for (int i = NameLineCount; i < AddressLineCount; ++i) {
    // A row that is empty on both sides is dropped, so short addresses take fewer lines. A row
    // with text on one side only is kept whole, and the other side stays empty.
    if (!vendor[i].empty() || !shipTo[i].empty()) printPair(i);
  }
}

void OrderBlock::PrintHeaderLines(const OpenOrder& order) {
  using namespace OrderHeader;
  const Record& header = order.Header;
  // The empty line, four header lines and the closing rule make six.
  pages_.BreakAt(6);
  printout_.Line();
  // The values fill the picture's fields from left to right: number, three parts of the date, two
  // of the cash account, location, terms and freight make nine fields. A field added to a picture
  // needs its value at the same place in the list.
  printout_.Line(FormatPicture(
      HeaderPictures[0],
      {header[OrderNumber], header[OrderDate.Month()], header[OrderDate.Day()],
       header[OrderDate.Year()], header[CashAccount.First()], header[CashAccount.Second()],
       names_.Location(order.Location), names_.Terms[header[Terms]], header[Freight]}));
  printout_.Line(
      FormatPicture(HeaderPictures[1],
                    {header.Text(SelectionFlag), header[RequiredDate.Month()],
                     header[RequiredDate.Day()], header[RequiredDate.Year()], header[InvoiceNumber],
                     names_.Branch[header[BranchKey]], names_.Fob[header[Fob]], order.Discount()}));
  printout_.Line(FormatPicture(
      HeaderPictures[2], {header[OrderHeader::OrderStatus], header[CancelDate.Month()],
                          header[CancelDate.Day()], header[CancelDate.Year()], header[CheckNumber],
                          names_.Responsibility[header[ResponsibilityKey]],
                          names_.ShipVia[header[ShipVia]], header[DiscountTaken]}));
  // The order total is the value of the lines counted plus freight. Neither the available discount
  // nor the one taken, both printed above it, is subtracted.
  printout_.Line(FormatPicture(
      HeaderPictures[3],
      {header.Text(BackOrderSequence), header[CheckDate.Month()], header[CheckDate.Day()],
       header[CheckDate.Year()], header[CheckAmount], names_.Class[header[ClassKey]],
       header[CommentCode], order.TotalWithFreight()}));
  printout_.Tab(121).Line("===========");
}

void OrderBlock::PrintLineItems(const std::vector<Record>& lines) {
  PrintLineColumnHeadings();
  for (const Record& line : lines) {
    // A table that runs on to another page gets its column headings again there.
    if (pages_.BreakAt(1)) PrintLineColumnHeadings();
    PrintLineItem(line);
  }
}

void OrderBlock::PrintLineColumnHeadings() {
  // Asks for the empty line, the heading, the rule and one item, so that headings do not end a
  // page alone.
  pages_.BreakAt(4);
  printout_.Line();
  printout_.Tab(LineColumn).Line(requisitions_ ? LineHeadingWithRequisition : LineHeading);
  printout_.Tab(LineColumn).Line(std::string(LineRuleLength, '-'));
}

void OrderBlock::PrintLineItem(const Record& line) {
  using namespace OrderLine;
  const TextField description =
      requisitions_ ? Description.Part(0, DescriptionBesideRequisition) : Description;
  printout_.Tab(LineColumn).Print(ItemKeyOf(line));
  printout_.Print(" ").Print(line[description]);

  const double ordered = line[QuantityOrdered], remaining = line[QuantityRemaining];
  const double cost = line[UnitCost];
  // A line without quantities and cost ends after its description, so a remark entered as a line
  // shows no row of zeros.
  if (IsNegligible(ordered) && IsNegligible(remaining) && IsNegligible(cost)) {
    return printout_.Line();
  }
  printout_.Print(" ").Print(line[Location]).Print(" ").Print(DateDisplayText(line[RequiredDate]));
  printout_.Print(AmountInWidth(ordered, 9)).Print(" ");
  printout_.Print(AmountInWidth(remaining, 9)).Print(" ");
  printout_.Print(AmountInWidth(cost, 10)).Print(" ");
  // The same value that ReadOpenOrder adds to the line total, so the column accounts for the order
  // total apart from the freight.
  printout_.Print(AmountInWidth(RemainingValue(line), 11, Decimals::AtLeastTwo)).Print(" ");
  printout_.Print(line[Account.First()]).Print("-").Print(line[Account.Second()]).Print(" ");
  printout_.Line(requisitions_ ? line[RequisitionNumber] : "");
}

}  // namespace podesk::reports

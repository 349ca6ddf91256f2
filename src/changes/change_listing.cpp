/*
 * Prints pending changes one by one, grouped under a line for their order. The constructor prints
 * the first heading, Print is then called once for each change, and Finish closes the output. The
 * only state kept between calls is the last order number, so changes must arrive sorted by order
 * for each order to be named once.
 */
#include "changes/change_listing.h"

#include <cmath>

#include "changes/batch_run.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "reports/shared/print_texts.h"

namespace podesk::changes {
namespace {

using reports::AmountInWidth;

reports::PageHeading Heading(const OrderOptions& options) {
  return {
      .Title = "ORDER LINE ADJUSTMENT LISTING",
      .Width = 132,
      .Style = reports::HeadingStyle::Listing,
      .ColumnHeadings = {"ORDER NO. VENDOR",
                         Join("     ITEM KEY           DESCRIPTION                              "
                              "LOC.      REQ DATE    UNIT COST   ADJUSTED QTY   ACCOUNT",
                              options.RequisitionNumbers == 'Y' ? "   REQ NO." : "")}};
}

// Gives 1 for "12.5" and 0 for "12".
int CountDecimals(std::string_view number) {
  const std::size_t point = number.find('.');
  return point == std::string_view::npos ? 0 : Length(number.substr(point + 1));
}

// A cost below 10,000 with fewer than two decimals is given two; any other stays as it is.
std::string CostText(double cost) {
  using reports::Decimals;
  // So 12.5 is printed as 12.50, while 12.125 keeps its three decimals and 10000.5 its one.
  const bool padded = std::abs(cost) < 10000 && CountDecimals(NumberText(cost)) < 2;
  return AmountInWidth(cost, PendingChange::UnitCost.Length,
                       padded ? Decimals::AtLeastTwo : Decimals::AsTheyAre);
}

// A number that fills its column is followed by a blank, so that it never runs into the next.
std::string NumberField(std::string field) {
  // A full field comes out one character wider, which moves the rest of its line one place to the
  // right.
  if (!field.starts_with(' ')) field += ' ';
  return field;
}

std::string DetailLine(const Record& change, const OrderOptions& options) {
  using namespace PendingChange;
  // A requisition number of zero is left off like a blank one, even when the column is in use.
  const bool requisition =
      options.RequisitionNumbers == 'Y' && !IsZeroOrBlank(change[RequisitionNumber]);
  return Join(Blanks(5), change[ItemKey], ' ', change[Description], ' ', change[Location],
              Blanks(5), DateDisplayText(change[RequiredDate]), Blanks(2),
              NumberField(CostText(change[UnitCost])), Blanks(8),
              NumberField(AmountInWidth(change[QuantityChange], QuantityChange.Length)), Blanks(3),
              change[Account.First()], '-', change[Account.Second()], ' ',
              requisition ? change[RequisitionNumber] : "");
}

}  // namespace

// The pages are built on the printout, so the printout must stay declared before them.
ChangeListing::ChangeListing(Frame& frame)
    : frame_(frame), printout_(frame), pages_(frame, printout_, Heading(frame.Options())) {
  pages_.PrintReportPageHeading();
}

void ChangeListing::Print(const Record& change) {
  // Only the previous change is compared: orders A, A, B give two order lines, but A, B, A give
  // three.
  if (change[PendingChange::OrderNumber] != orderNumber_) {
    orderNumber_ = change[PendingChange::OrderNumber];
    PrintOrderLine(orderNumber_);
  }
  pages_.BreakAt(1);
  printout_.Line(TrimText(DetailLine(change, frame_.Options())));
}

void ChangeListing::PrintOrderLine(std::string_view orderNumber) {
  const Record* header = frame_.File(Slot::Orders).Find(orderNumber);
  // A missing order does not stop the listing. The text takes the place of the vendor's name and
  // the changes are still printed below.
  const std::string name = header != nullptr
                               ? reports::TurnSlashName((*header)[OrderHeader::VendorBlock.Name])
                               : "ORDER HEADER NOT ON FILE";
  pages_.BreakAt(1);
  printout_.Line(Join(orderNumber, Blanks(4), TrimText(name)));
}

void ChangeListing::Finish() { FinishListing(printout_, pages_); }

}  // namespace podesk::changes

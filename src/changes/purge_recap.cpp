/*
 * Prints the recap of purged orders: a heading on construction, one line per order, and a closing
 * total. The page object checks for a page break before each entry and before the totals, and
 * Finish hands both printout and pages over to be closed.
 */
#include "changes/purge_recap.h"

#include "changes/batch_run.h"
#include "platform/runtime/picture.h"
#include "records/order_header.h"
#include "reports/shared/print_texts.h"

namespace podesk::changes {
namespace {

constexpr std::string_view OrderPicture =
    R"(       \   \ \                             \ \\/\\/\\    \            \)";

reports::PageHeading Heading(std::string_view throughDate) {
  return {.Title = "PURGED ORDERS RECAP",
          .Width = 79,
          .Style = reports::HeadingStyle::Listing,
          .MiddleText = Join("PURGE THRU: ", throughDate),
          .ColumnHeadings = {"       ORDER            CUSTOMER            ORDER DATE      STATUS"}};
}

}  // namespace

// `pages_` is given `printout_`, so the printout must stay declared ahead of it in the class.
PurgeRecap::PurgeRecap(Frame& frame, std::string_view throughDate)
    : printout_(frame), pages_(frame, printout_, Heading(throughDate)) {
  pages_.PrintReportPageHeading();
  pages_.TransferToViewer();
}

void PurgeRecap::Print(const PurgedOrder& order) {
  using namespace OrderHeader;
  const Record& header = order.Header;
  // Turning the name may alter its length, so it is fitted to the field's width again to keep the
  // columns in line.
  const std::string name =
      FitText(reports::TurnSlashName(header[VendorBlock.Name]), VendorBlock.Name.Length);
  pages_.BreakAt(1);
  // Lapsed orders appear as cancelled too, as their verdict has the same kind. Both status texts
  // are 13 characters long.
  printout_.Line(TrimText(FormatPicture(
      OrderPicture, {header[OrderNumber], name, header[OrderDate.Month()], header[OrderDate.Day()],
                     header[OrderDate.Year()],
                     order.Kind == PurgeKind::FullyShipped ? "FULLY SHIPPED" : "CANCELLED    "})));
  // Counted where the line is printed, so the total agrees with the lines above it.
  ++count_;
}

void PurgeRecap::Finish() {
  pages_.BreakAt(2);
  printout_.Line();
  printout_.Print("Totals:").Print("    Orders Purged: ").Line(FormatPicture(" #####", {count_}));
  FinishListing(printout_, pages_);
}

}  // namespace podesk::changes

/*
 * Prints an order's serial numbers in pairs, one on the left and one on the right. StartLine runs
 * ahead of each pair and compares the page that last got headings with the current one, so orders
 * on the same page share them. That memory lasts from order to order, so one block has to serve
 * the whole report.
 */
#include "reports/open_orders/serial_block.h"

#include "platform/runtime/picture.h"
#include "records/order_line.h"

namespace podesk::reports {
namespace {

constexpr int LeftColumn = 40, RightColumn = 92, RuleLength = 93;
constexpr TextField PrintedNumber = SerialLine::SerialNumber.Part(0, 17);

constexpr std::string_view Headings[] = {
    "ITEM KEY             SERIAL NO.                    ITEM KEY             SERIAL NO.",
    "------------------   --------------------          ------------------   "
    "---------------------"};

std::string PairText(const Record& serial) {
  return FormatPicture(R"(\                \   \                   \)",
                       {serial[SerialLine::ItemKey], serial[PrintedNumber]});
}

}  // namespace

void SerialNumberBlock::PrintSerialNumberBlock(std::string_view orderNumber) {
  const std::vector<Record> serials = file_.ReadAll(orderNumber);
  if (serials.empty()) return;
  pages_.BreakAt(0);  // The order may have ended in the margin, which has no room for the rule.
  printout_.Line();
  printout_.Tab(LeftColumn).Line(std::string(RuleLength, '-'));
  for (std::size_t i = 0; i < serials.size(); i += 2) {
    StartLine();
    printout_.Tab(LeftColumn).Print(PairText(serials[i]));
    // With an odd count the last line has only its left half: five numbers take three lines.
    if (i + 1 < serials.size()) printout_.Tab(RightColumn).Print(PairText(serials[i + 1]));
    printout_.Line();
  }
}

void SerialNumberBlock::StartLine() {
  pages_.BreakAt(pageWithHeadings_ == pages_.PageCount() ? 2 : 3);
  // Compared again because the break may have begun a page that still lacks headings.
  if (pageWithHeadings_ == pages_.PageCount()) return;
  for (const std::string_view heading : Headings) printout_.Tab(LeftColumn).Line(heading);
  pageWithHeadings_ = pages_.PageCount();
}

}  // namespace podesk::reports

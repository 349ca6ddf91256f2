/*
 * Prints, for one location, the items that have open order lines in the chosen range, each with
 * its stock figures and what is on order. RunCommitmentReport builds the report from the
 * handed-over answers and runs it. Items come one at a time from the selection scan;
 * ReadItemCommitment adds up an item's lines or reports that there are none, and an item without
 * any is left out. If detail was asked for, the same lines are then read a second time to be
 * printed. Totals gather in the report object and are printed after the last item, unless the user
 * aborts.
 */
#include "reports/commitments/commitment_report.h"

#include "platform/runtime/picture.h"
#include "records/inventory.h"
#include "records/order_header.h"
#include "reports/commitments/item_commitment.h"
#include "reports/shared/line_value.h"
#include "reports/shared/print_texts.h"
#include "reports/shared/range_report.h"
#include "reports/shared/selection_scan.h"

namespace podesk::reports {
namespace {

constexpr Slot ItemLocations{20}, Items{21}, LocationNames{22};
// A detail line is 89 characters wide: 57 from its picture, then three amounts of 10 with two
// blanks between them. The heading picture has the same width, so columns, heading and rule must
// change together.
constexpr int ItemKeyColumn = 48, DetailColumn = 21, DetailRuleLength = 89;
// A date fills three answers, for month, day and year: 6 to 8 for the beginning and 9 to 11 for
// the ending date. CommitmentOptions counts on this when it takes the location from answer 12.
constexpr int BeginningDateField = 6, EndingDateField = 9;  // Of the definition screen.

constexpr std::string_view LocationPicture =
    R"(LOCATION: \   \ - \                            \               )"
    "--------- ACTUAL QUANTITY ----------   --------- REPORTED ----------";
constexpr std::string_view ItemHeading =
    "ITEM-KEY                     DESCRIPTION           AVG. COST   "
    "ON HAND COMMITTED  ON ORDER AVAILABLE  ON ORDER           ORDER VALUE";
constexpr std::string_view DetailHeadingPicture =
    R"(PO NO.           VENDOR              ORDER DATE \  \ DATE  ON ORDER  UNIT COST   EXTENDED)";

// From MMDDYY. A blank date keeps its slashes.
std::string DateWithSlashes(std::string_view date) {
  // "013124" gives "01/31/24". The date needs at least four characters, since substr throws when
  // it starts beyond the end.
  return FormatPicture(R"(\\/\\/\\)", {date.substr(0, 2), date.substr(2, 2), date.substr(4)});
}

std::string OrderRangeText(const ReportHandOver& report, const CommitmentOptions& options) {
  if (options.RangeKind == OrderRange::OrderNumber) {
    return Join("FROM PO NO. ", BeginningText(options.Range), " TO PO NO. ",
                EndingText(options.Range));
  }
  // Request dates and cancel dates are entered in the same fields, so one text serves both ranges.
  const auto date = [&answers = report.Answers](int month) {
    return Join(answers.at(month), '/', answers.at(month + 1), '/', answers.at(month + 2));
  };
  return Join("FROM ", date(BeginningDateField), " TO ", date(EndingDateField));
}

PageHeading MakeHeading(Frame& frame, const ReportHandOver& report,
                        const CommitmentOptions& options) {
  const Record* location =
      frame.OpenFileSlot(LocationNames, LocationName::FileName).Find(options.Location);
  // A location without a name record is still reported, with its key and an empty name in the
  // heading.
  const std::string_view name = location != nullptr ? (*location)[LocationName::Description] : "";
  PageHeading heading = RangeHeading(report);
  heading.MiddleText = OrderRangeText(report, options);
  heading.ColumnHeadings = {FormatPicture(LocationPicture, {options.Location, name}),
                            std::string(ItemHeading)};
  return heading;
}

class CommitmentReport {
 public:
  CommitmentReport(Frame& frame, const ReportHandOver& report)
      : frame_(frame),
        options_(report),
        itemLocations_(frame.OpenFileSlot(ItemLocations, ItemLocation::FileName)),
        scan_(frame, report, frame.OpenFileSlot(Items, Item::FileName)),
        printout_(frame),
        pages_(frame, printout_, MakeHeading(frame, report, options_)) {
    frame.SetProgramTitle(report.ReportTitle);
  }

  void Run() {
    frame_.OpenStatusWindow("Processing Item: ");
    // After an abort the totals are skipped, as they would cover only part of the items.
    if (!PrintRange(frame_, pages_, {Key::Esc, "<Esc>"}, [&] { return PrintItems(); })) return;
    FinishCommitmentReport();
  }

 private:
  // False when the user aborted.
  bool PrintItems() {
    while (const Record* item = scan_.Next()) {
      const std::string_view key = (*item)[Item::Key];
      ShowCurrentKey(frame_, ItemKeyColumn, key);
      if (pages_.CheckAbortPrint()) return false;
      // The key is shown and the abort key checked before this test, so the screen keeps moving
      // and the user can stop even through a long run of items that print nothing.
      if (const auto commitment = ReadItemCommitment(frame_, itemLocations_, key, options_)) {
        PrintItem(*item, *commitment);
      }
    }
    return true;
  }

  void PrintItem(const Record& item, const ItemCommitment& commitment) {
    // With detail the five lines are the item, an empty line, the two heading lines and the first
    // order; without it, the item and the empty line after it.
    pages_.BreakAt(options_.Detail ? 5 : 2);  // An item is never parted from its first order.
    PrintItemLine(item, commitment);
    printout_.Line();
    if (options_.Detail) PrintOrderDetail(item[Item::Key]);
    printout_.Line();
    itemsPurchased_ += commitment.OnOrder;
    orderValue_ += commitment.OrderValue;
    ++itemsListed_;
  }

  void PrintItemLine(const Record& item, const ItemCommitment& commitment) {
    using namespace ItemLocation;
    const Record& stock = commitment.Stock;
    printout_.Print(
        FormatPicture(R"(\                \ \                            \ #######.## )",
                      {item[Item::Key], item[Item::Description], stock[AverageCost]}));
    // In heading order: on hand, committed, on order and available from the stock record, then
    // what the chosen range has on order. With 50 on hand and 20 committed, 30 are available. Nine
    // characters and a blank for each keep them under ItemHeading.
    for (const double quantity : {stock[OnHand], stock[Committed], stock[OnOrder],
                                  stock[OnHand] - stock[Committed], commitment.OnOrder}) {
      printout_.Print(AmountInWidth(quantity, 9)).Print(" ");
    }
    printout_.Line(FormatPicture("           #######.##", {commitment.OrderValue}));
  }

  void PrintOrderDetail(std::string_view itemKey) {
    PrintOrderDetailHeading();
    ForEachCommittedLine(frame_, itemKey, options_, [&](const Record& header, const Record& line) {
      // The heading is repeated when the break has begun a new page.
      if (pages_.BreakAt(1)) PrintOrderDetailHeading();
      PrintDetailLine(header, line);
    });
    PrintDetailRule();
  }

  void PrintDetailLine(const Record& header, const Record& line) {
    using namespace OrderHeader;
    // The cancel date belongs to the order, the required date to the single line. A range of order
    // numbers shows the required date too.
    const std::string_view secondDate =
        ShowsCancelDate() ? header[CancelDate] : line[OrderLine::RequiredDate];
    printout_.Tab(DetailColumn);
    printout_.Print(
        FormatPicture(R"(\   \ \                            \  \      \   \      \)",
                      {header[OrderNumber], TurnSlashName(header[VendorBlock.Name]),
                       DateWithSlashes(header[OrderDate]), DateWithSlashes(secondDate)}));
    printout_.Print(AmountInWidth(line[OrderLine::QuantityRemaining], 10)).Print(" ");
    printout_.Print(AmountInWidth(line[OrderLine::UnitCost], 10)).Print(" ");
    printout_.Line(AmountInWidth(RemainingValue(line), 10, Decimals::AtLeastTwo));
  }

  bool ShowsCancelDate() const { return options_.RangeKind == OrderRange::CancelDate; }

  void PrintOrderDetailHeading() {
    printout_.Tab(DetailColumn)
        .Line(FormatPicture(DetailHeadingPicture, {ShowsCancelDate() ? "CNCL" : "REQ."}));
    PrintDetailRule();
  }

  void PrintDetailRule() { printout_.Tab(DetailColumn).Line(std::string(DetailRuleLength, '-')); }

  void FinishCommitmentReport() {
    // The totals block takes five lines, counting the empty one above it, so the space asked for
    // here keeps it on one page.
    pages_.BreakAt(6);
    printout_.Line();
    printout_.Line("Totals:");
    printout_.Line(FormatPicture("     Items Purchased:        ########.##", {itemsPurchased_}));
    printout_.Line(FormatPicture("     Value of Listed Orders: ########.##", {orderValue_}));
    printout_.Line(FormatPicture("     Items Listed:                ######", {itemsListed_}));
    pages_.FinishReportPage();
    pages_.TransferToViewer();
  }

  Frame& frame_;
  // Members are initialized in this order. The options must come before the pages, because
  // MakeHeading reads them, and the printout before the pages that are given it.
  CommitmentOptions options_;
  SlotFile itemLocations_;
  SelectionScan scan_;
  Printout printout_;
  ReportPages pages_;
  // The first sums quantities on order, not items: two items with 10 and 4 on order add 14 here
  // and 2 to itemsListed_.
  double itemsPurchased_ = 0, orderValue_ = 0;
  int itemsListed_ = 0;
};

}  // namespace

void RunCommitmentReport(Frame& frame) {
  CommitmentReport(frame, frame.HandedOver<ReportHandOver>()).Run();
}

}  // namespace podesk::reports

/*
 * Runs the open order report from the handed-over selection to the viewer. The scan supplies one
 * header after another; those that the options admit are read with their lines, printed by the
 * blocks on a shared printout and added to the totals. An abort ends the run before the totals and
 * the viewer.
 */
#include "reports/open_orders/open_order_report.h"

#include "platform/runtime/picture.h"
#include "records/order_header.h"
#include "reports/open_orders/job_cost_block.h"
#include "reports/open_orders/order_block.h"
#include "reports/open_orders/serial_block.h"
#include "reports/shared/range_report.h"
#include "reports/shared/selection_scan.h"

namespace podesk::reports {
namespace {

constexpr int OrderNumberColumn = 50;

class OpenOrderReport {
 public:
  OpenOrderReport(Frame& frame, const ReportHandOver& report)
      : frame_(frame),
        options_(report),
        printout_(frame),
        pages_(frame, printout_, RangeHeading(report)),
        orderBlock_(frame, printout_, pages_, options_.VendorAddress),
        serialBlock_(frame, printout_, pages_),
        scan_(frame, report, frame.File(report.SortFileSlot)) {
    frame.SetProgramTitle(report.ReportTitle);
    // Without the job-cost interface the block stays empty, and PrintOrder passes over it.
    if (frame.Common().JobCostInterface) {
      jobCostBlock_.emplace(frame, printout_, pages_, report.Levels);
    }
  }

  void Run() {
    frame_.OpenStatusWindow("Processing Order: ");
    if (!PrintRange(frame_, pages_, {Key::Enter, "<Enter>"}, [&] { return PrintOrders(); })) return;
    PrintTotals();
    pages_.FinishReportPage();
    pages_.TransferToViewer();
  }

 private:
  // False when the user aborted.
  bool PrintOrders() {
    while (const Record* header = scan_.Next()) {
      if (!options_.Lists(*header)) continue;
      ShowCurrentKey(frame_, OrderNumberColumn, (*header)[OrderHeader::OrderNumber]);
      // Starts the first page only once there is an order to list.
      if (pages_.PageCount() == 0) pages_.PrintReportPageHeading();
      // Asked before anything of the order is printed, so an abort here leaves no partial order
      // behind.
      if (pages_.CheckAbortPrint()) return false;
      PrintOrder(ReadOpenOrder(*header, frame_.File(Slot::Lines), options_));
    }
    return true;
  }

  void PrintOrder(const OpenOrder& order) {
    const std::string_view number = order.Header[OrderHeader::OrderNumber];
    orderBlock_.Print(order);
    if (jobCostBlock_) jobCostBlock_->PrintJobCostBlock(number);
    serialBlock_.PrintSerialNumberBlock(number);
    // Three empty lines set the next order apart; after a page break the new page does so already.
    if (!pages_.BreakAt(3)) printout_.EmptyLines(3);
    totals_.Add(order);
  }

  void PrintTotals() {
    // The empty line, the title and the five figures take seven lines and stay together.
    pages_.BreakAt(7);
    printout_.Line();
    printout_.Line("Totals:");
    printout_.Line(FormatPicture("    Freight:      ########.##", {totals_.Freight}));
    printout_.Line(FormatPicture("    Disc Avail:   ########.##", {totals_.DiscountAvailable}));
    printout_.Line(FormatPicture("    Disc Taken:   ########.##", {totals_.DiscountTaken}));
    printout_.Line(FormatPicture("    Order Value:  ########.##", {totals_.OrderValue}));
    // This counts orders, not their line items.
    printout_.Line(FormatPicture("    Items Listed:     #######", {totals_.OrdersListed}));
  }

  // Members are initialized in this order. The pages take the printout, and the blocks take both
  // along with an option, so these must stay declared ahead of the blocks.
  Frame& frame_;
  OpenOrderOptions options_;
  Printout printout_;
  ReportPages pages_;
  OrderBlock orderBlock_;
  std::optional<JobCostBlock> jobCostBlock_;
  SerialNumberBlock serialBlock_;
  SelectionScan scan_;
  OpenOrderTotals totals_;
};

}  // namespace

void RunOpenOrderReport(Frame& frame) {
  OpenOrderReport(frame, frame.HandedOver<ReportHandOver>()).Run();
}

}  // namespace podesk::reports

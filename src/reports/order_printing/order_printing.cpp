/*
 * Runs the whole course from selection to posting. The status answer becomes a stretch of
 * statuses, the orders in it are scanned and printed, and what was printed is kept in a list. That
 * list drives the rest: it names the orders offered for reprinting, a reprint replaces its entry,
 * and posting goes through it from the start. Posting happens only if the user asks for it, and
 * orders that changed in between are shown at the end.
 */
#include "reports/order_printing/order_printing.h"

#include "common/windows.h"
#include "frame/status_window.h"
#include "records/order_header.h"
#include "records/order_status.h"
#include "records/payables.h"
#include "reports/forms/form_options.h"
#include "reports/order_printing/form_config.h"
#include "reports/order_printing/order_form.h"
#include "reports/order_printing/order_poster.h"
#include "reports/order_printing/printing_slots.h"
#include "reports/shared/selection_match.h"

namespace podesk::reports {
namespace {

constexpr int StatusGroupField = 4;  // Of the definition screen.
constexpr int PostingRow = 14;

constexpr FormTexts Texts{.LeftAlignmentMark = 'X',
                          .OptionsTitle = "  PRINT & POST OPTIONS   ",
                          .ReprintItem = "REPRINT ORDERS",
                          .PostItem = "POST ORDERS",
                          .NoneInRange = "NO ORDERS IN SPECIFIED RANGE "};

// A stretch of the statuses, which sort as text.
struct StatusGroup {
  std::string_view First, Last;

  // Both ends belong to the stretch, so one with the same status at each end takes in that status
  // alone.
  bool Contains(const Record& header) const {
    return header[OrderHeader::OrderStatus] >= First && header[OrderHeader::OrderStatus] <= Last;
  }
};

// A missing answer, or one not listed here, gives no group, and Run then reports that there is
// nothing to print.
std::optional<StatusGroup> StatusGroupOf(const ReportHandOver& report) {
  using namespace OrderStatus;
  const auto answer = report.Answers.find(StatusGroupField);
  if (answer == report.Answers.end()) return std::nullopt;
  if (answer->second == "N") return StatusGroup{New, New};
  if (answer->second == "B") return StatusGroup{BackOrder, BackOrder};
  if (answer->second == "C") return StatusGroup{Adjusted, AdjustedPrinted};
  if (answer->second == "A") return StatusGroup{Adjusted, NewPrinted};
  return std::nullopt;
}

void ShowChangedOrders(Frame& frame, const std::vector<std::string_view>& numbers) {
  constexpr std::size_t PerLine = 8, MostShown = 5 * PerLine;
  std::string message = "CHANGED SINCE THEY WERE PRINTED, AND NOT POSTED:~";
  for (std::size_t i = 0; i < std::min(numbers.size(), MostShown); ++i) {
    // With 10 numbers, breaks follow the 8th and the 10th. With 43, five full lines are shown, and
    // "and 3 more" comes after them; the 40th ends its line by the first test.
    const bool endsLine = (i + 1) % PerLine == 0 || i + 1 == numbers.size();
    message += Join(numbers[i], endsLine ? '~' : ' ');
  }
  if (numbers.size() > MostShown) {
    message += Join("and ", std::to_string(numbers.size() - MostShown), " more~");
  }
  frame.Services().ResetKeyInput();
  ShowMessageBox(frame.Services(), message + "Print these orders again to post them.~");
}

class OrderPrinting {
 public:
  // Members are built in the order of their declaration, so the column file is read, with its
  // message if need be, before the poster opens its files. The poster must exist before printing
  // starts, because the form looks up vendor item numbers in the location file that it opens.
  explicit OrderPrinting(Frame& frame)
      : frame_(frame),
        report_(frame.HandedOver<ReportHandOver>()),
        layout_(ReadFormConfig(frame)),
        poster_(frame) {
    frame_.SetProgramTitle("PRINT & POST PURCHASE ORDERS");
    frame_.OpenFileSlot(PrintingSlot::CodeDescriptions, CodeDescription::FileName);
  }

  void Run() {
    const auto group = StatusGroupOf(report_);
    // The check comes first so that a group without orders starts no print job. The list can still
    // be empty afterwards, when the orders of that status lie outside the number range, and the
    // message below covers both cases.
    if (group && HasOrders(*group)) PrintSelectedOrders(*group);
    if (printedOrderList_.empty()) {
      ShowUntilEsc(frame_, "NO ORDERS TO BE PRINTED");
      frame_.SetReturnProgram("RPTSETUP");
    } else if (OfferReprintAndPosting(frame_, Texts, Printed())) {
      PostPrintedOrders();
    }
  }

 private:
  bool HasOrders(StatusGroup group) {
    // Reads the first order at or after the start of the stretch. If that one lies beyond the end,
    // the stretch holds none, so a single read settles it.
    const Record* first =
        frame_.File(Slot::Orders)
            .Read(Operation::GetGreaterOrEqual, OrderHeader::ByStatus, group.First);
    return first != nullptr && group.Contains(*first);
  }

  // The scan is by status, so an order number above the range does not end it.
  Match OrderMatchesFilter(StatusGroup group, const Record& header) const {
    // Only the status can end the scan, since the orders come in status order.
    if (!group.Contains(header)) return Match::Past;
    const Match number = CompareSelectionKeyVariant(report_.Criteria.front(), header);
    return number == Match::Take ? Match::Take : Match::Skip;
  }

  void PrintSelectedOrders(StatusGroup group) {
    FormJob job(frame_, Texts.LeftAlignmentMark);
    frame_.ReadSnapshot([&] {
      const SlotFile orders = frame_.File(Slot::Orders);
      for (const Record& header : orders.From(group.First, OrderHeader::ByStatus)) {
        const Match filterResult = OrderMatchesFilter(group, header);
        if (filterResult == Match::Past) break;
        if (filterResult == Match::Skip) continue;
        // Keeps the order as printed, lines and total included. The header alone would not do, as
        // posting compares the lines too.
        printedOrderList_.push_back(PrintOrderForm(frame_, job, layout_, header));
      }
    });
    // Kept for Printed(), which runs after this job is gone.
    onPrinter_ = job.Output().ToPrinter();
    job.Output().EndPrintJob();
  }

  // A reprint shows the order as it then stands, and that is what posting goes by.
  PrintedForms Printed() {
    PrintedForms printed{.OnPrinter = onPrinter_};
    for (const PrintedOrder& order : printedOrderList_) {
      // The numbers go in list order, so the index that Reprint gets back finds the same order in
      // the list. The list must not be reordered or shortened while the offer is open.
      printed.OrderNumbers.emplace_back(order.Header[OrderHeader::OrderNumber]);
    }
    // Holds `this`, so the forms may be used only while this object lives.
    printed.Reprint = [this](FormJob& job, std::size_t index, const Record& header) {
      printedOrderList_[index] = PrintOrderForm(frame_, job, layout_, header);
    };
    return printed;
  }

  void PostPrintedOrders() {
    frame_.OpenStatusWindow("PROCESSING ORDER: ", PostingRow);
    // These are views into the headers of the printed list, which must stay unchanged until the
    // message has been shown.
    std::vector<std::string_view> changed;
    for (const PrintedOrder& order : printedOrderList_) {
      const std::string_view number = order.Header[OrderHeader::OrderNumber];
      frame_.Display().Write(PostingRow, 52, number, frame_.Colours().Normal);
      frame_.Services().ShowProgress();
      // One order that cannot be posted does not hold up those after it. A deleted order is passed
      // over without a message.
      if (poster_.Post(order) == PostResult::Changed) changed.push_back(number);
    }
    if (!changed.empty()) ShowChangedOrders(frame_, changed);
  }

  Frame& frame_;
  const ReportHandOver& report_;
  FormColumnLayout layout_;
  OrderPoster poster_;
  std::vector<PrintedOrder> printedOrderList_;
  bool onPrinter_ = false;
};

}  // namespace

void RunOrderPrinting(Frame& frame) { OrderPrinting(frame).Run(); }

}  // namespace podesk::reports

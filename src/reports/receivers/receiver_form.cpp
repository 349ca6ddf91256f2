/*
 * Prints one order's receiver and reads the column layout it is printed in. PrintReceiver begins
 * the order on the job, then a form object prints the order lines, the serial numbers and the
 * bottom block in that order, all on the same output. The total starts as the order's freight,
 * grows with each printed line and goes into the bottom block before it is returned. Room on the
 * sheet is judged from the line count that the sheets keep.
 */
#include "reports/receivers/receiver_form.h"

#include "common/dates.h"
#include "platform/runtime/picture.h"
#include "records/control.h"
#include "records/order_header.h"
#include "reports/forms/form_sheets.h"
#include "reports/forms/line_kinds.h"
#include "reports/shared/line_value.h"

namespace podesk::reports {
namespace {

constexpr Stationery ReceiverPaper{.Lines = 55, .LastBodyLine = 49, .ContinuedLine = 53};

constexpr FormColumnLayout ReceiverColumnLayout = {
    {{1, PrintWidth::Wide}, {22, PrintWidth::Wide}, {66}, {72}, {79}, {86}, {96}, {107}}};

// Yes, both forms, or receivers only.
bool AppliesToReceivers(char option) { return option == 'Y' || option == 'B' || option == 'R'; }

FormHeading HeadingOf(Frame& frame, const Record& header) {
  using namespace OrderHeader;
  const auto date = [&](DateField field) { return DateDisplayText(header[field]); };
  return {.WithCompany = AppliesToReceivers(frame.Options().PrintCompanyName),
          .OrderDate = date(OrderDate),
          .Banner = header[StatusKind] == 'Q' ? Blanks(24) + "< < < <   Q U O T E   > > > >" : "",
          .Details = FitPicture(R"(\                        \  \                        \)",
                                {ResponsibilityName(frame, header), BranchName(frame, header)}),
          .References = FitPicture(
              R"(       \        \         \      \      \      \      \      \      \      \)",
              {header[InvoiceNumber], date(InvoiceDate), date(DueDate), date(DiscountDate),
               date(AgeDate)})};
}

// A key that fills its whole field moves the serial number along.
std::string SerialText(const Record& serial) {
  // A key of 12 characters gets 5 blanks and then the space, so its serial number starts at
  // position 19, as it does for any key of up to 17 characters.
  const std::string_view item = TrimText(serial[SerialLine::ItemKey]);
  return Join(item, Blanks(17 - Length(item)), ' ', serial[SerialLine::SerialNumber]);
}

class ReceiverForm {
 public:
  ReceiverForm(Frame& frame, FormJob& job, const FormColumnLayout& layout, const Record& header)
      : frame_(frame),
        printout_(job.Output()),
        orderNumber_(header[OrderHeader::OrderNumber]),
        sheets_(frame, job, header, ReceiverPaper, HeadingOf(frame, header), layout),
        receiverTotal_(header[OrderHeader::Freight]) {}

  double Print() {
    PrintLines();
    sheets_.SetFrameMode();
    PrintSerialNumbers();
    // Has to come after PrintLines, which completes the total.
    sheets_.PrintBottomBlock(receiverTotal_);
    return receiverTotal_;
  }

 private:
  // Whether that many lines still end above the last line of the body.
  bool HasRoomFor(int lines) const {
    // The comparison is strict. With 46 lines used, two more fit, since 48 is less than 49; with
    // 47 used they do not.
    return sheets_.LineCount() + lines < ReceiverPaper.LastBodyLine;
  }

  // Comment lines and items whose key begins with DISCOUNT stay even when fully received. Other
  // fully received lines stay only if the option is Y, B or R. A line left out adds nothing to the
  // total.
  bool IsLeftOut(const Record& line) const {
    return !IsCommentLine(line) && IsFullyReceived(line) &&
           !line[OrderLine::ItemKey].starts_with("DISCOUNT") &&
           !AppliesToReceivers(frame_.Options().PrintFullyReceived);
  }

  // An empty line sets an item off from the line above, unless that is a comment.
  void PrintLines() {
    bool needsGap = false;
    for (const Record& line : frame_.File(Slot::Lines).Matching(orderNumber_)) {
      if (IsLeftOut(line)) continue;
      if (needsGap && IsItemLine(line)) printout_.Line();
      // Set only for printed lines: one that is left out has already been skipped and so does not
      // bring a gap of its own.
      needsGap = !IsCommentLine(line);
      if (!IsCommentLine(line) && !HasRoomFor(2)) sheets_.PrintContinuedAndNewForm();
      PrintReceiverLine(line);
    }
  }

  void PrintReceiverLine(const Record& line) {
    using namespace OrderLine;
    // Rounded line by line, so that the total is the sum of the extensions as printed. Two lines
    // of 3 at 1.251 give 3.75 each and 7.50 together, where the unrounded sum would give 7.51.
    const double extension = RoundToCents(line[UnitCost] * line[QuantityToReceive]);
    receiverTotal_ += extension;
    // One value for each of the eight columns, in the order of the layout; the last column gets a
    // mere blank.
    sheets_.PrintFormLine({AsText(ItemKeyOf(line)), AsText(line[Description]),
                           AsQuantity(line[QuantityOrdered]), AsQuantity(line[QuantityRemaining]),
                           AsQuantity(line[QuantityToReceive]), AsCost(line[UnitCost]),
                           AsExtension(extension), AsText(" ")});
  }

  void PrintSerialNumbers() {
    bool headerPrinted = false;
    for (const Record& serial : frame_.File(Slot::Serials).Matching(orderNumber_)) {
      if (!headerPrinted || !HasRoomFor(1)) PrintSerialHeader();
      headerPrinted = true;
      printout_.Line(SerialText(serial));
    }
    // The serial header has switched to wide print. Without serial numbers no header was printed
    // and the mode is still as Print set it.
    if (headerPrinted) sheets_.SetFrameMode();
  }

  void PrintSerialHeader() {
    // Four lines are the empty line, the two heading lines and one serial number, so the heading
    // does not end a form with nothing beneath it.
    if (!HasRoomFor(4)) sheets_.PrintContinuedAndNewForm();
    printout_.EndMode(PrintWidth::Special);
    printout_.StartMode(PrintWidth::Wide);
    printout_.Line();
    printout_.Line("     ITEM KEY           SERIAL NO.");
    printout_.Line("================== ====================");
  }

  Frame& frame_;
  Printout& printout_;
  // A view into the header record, which must therefore outlive this object.
  std::string_view orderNumber_;
  FormSheets sheets_;
  double receiverTotal_;
};

}  // namespace

FormColumnLayout ReadReceiverLayout(Frame& frame) {
  using namespace ReceiverLayoutRecord;
  const Record* record = frame.File(Slot::Control).Find(Id);
  if (record == nullptr) return ReceiverColumnLayout;
  FormColumnLayout layout;
  for (std::size_t field = 0; field < layout.size(); ++field) {
    layout[field].Column = (*record)[Columns[field]];
  }
  // Runs over the flags, not the columns: a column without a flag keeps the mode of a fresh
  // layout.
  for (std::size_t field = 0; field < std::size(ModeFlags); ++field) {
    layout[field].Mode = ModeOfFlag(record->Text(ModeFlags[field]));
  }
  return layout;
}

double PrintReceiver(Frame& frame, FormJob& job, const FormColumnLayout& layout,
                     const Record& header) {
  job.BeginOrder(header);
  return ReceiverForm(frame, job, layout, header).Print();
}

}  // namespace podesk::reports

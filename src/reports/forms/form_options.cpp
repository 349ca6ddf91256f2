/*
 * Runs the menu that follows the printing of forms, and returns whether to post. A first pass that
 * did not go to the printer is shown in the viewer before the menu appears. Reprinting asks for a
 * range of order numbers, starts a new print job and comes back to the menu, so it can be repeated
 * until the user posts or confirms the cancel.
 */
#include "reports/forms/form_options.h"

#include "common/pick_list.h"
#include "frame/status_window.h"
#include "records/order_header.h"
#include "reports/shared/output_selection.h"

namespace podesk::reports {
namespace {

// The values are those of the pick list: its first item is 1, Reprint, and its second is 2, Post.
// The items must stay in this order.
enum class Option { Cancel, Reprint, Post };

struct OrderRange {
  std::string RangeStart, RangeEnd;

  bool Contains(const std::string& number) const {
    // Compares as text and includes both ends. This follows the numeric order only while numbers
    // have equal length: "00042" comes before "00100", but "42" would come after it.
    return number >= RangeStart && number <= RangeEnd;
  }
};

struct RangeEndPrompt {
  std::string_view Text;
  int Row = 0;
  std::string_view OpenValue, OpenText;  // For an empty answer.
};

// Blanks sort before digits and "zzzzz" after them, so an empty answer leaves that end of the
// range open.
constexpr RangeEndPrompt Beginning{"Enter Beginning Order Number ", 18, "     ", "<< FIRST >>"};
constexpr RangeEndPrompt Ending{"Enter Ending    Order Number ", 19, "zzzzz", "<< LAST >>"};

class FormOptions {
 public:
  FormOptions(Frame& frame, const FormTexts& texts, const PrintedForms& printed)
      : frame_(frame), runtime_(frame.Services()), texts_(texts), printed_(printed) {}

  bool Run() {
    if (!printed_.OnPrinter) RunViewer(frame_);
    while (true) {
      const Option option = ChoosePrintPostOption();
      if (option == Option::Post) {
        // Without write access the menu comes back, and nothing is posted.
        if (frame_.CheckWriteAccess()) return true;
      } else if (option == Option::Cancel) {
        if (ConfirmCancel()) return false;
      } else if (const auto range = EnterOrderRange()) {
        Reprint(*range);
      }
    }
  }

 private:
  Option ChoosePrintPostOption() {
    ShowWindow(frame_, "", ReturnToMenuHelp);
    return static_cast<Option>(PickList(
        runtime_, {.Title = std::string(texts_.OptionsTitle),
                   .Items = {std::string(texts_.ReprintItem), std::string(texts_.PostItem)},
                   .Row = 10}));
  }

  bool ConfirmCancel() {
    return AskYesNo(runtime_, {.Text = "Cancel? (Y/N) ", .Offered = "Y", .Row = 22});
  }

  std::optional<OrderRange> EnterOrderRange() {
    frame_.ShowMessageLine("<Esc> = Re-enter Range", MessageMode::KeyHelp);
    // Escape at the ending number asks for the beginning again; escape at the beginning number
    // gives up the range and returns to the menu.
    while (const auto start = EnterRangeEnd(Beginning)) {
      if (const auto end = EnterRangeEnd(Ending)) return OrderRange{*start, *end};
    }
    return std::nullopt;
  }

  std::optional<std::string> EnterRangeEnd(const RangeEndPrompt& end) {
    const Prompt prompt{
        .Text = end.Text, .Length = OrderHeader::OrderNumber.Length, .Row = end.Row, .Column = 23};
    const auto answer = EditField(runtime_, prompt);
    if (!answer) return std::nullopt;
    const std::string number = ZeroFillNumber(FitText(*answer, prompt.Length));
    // For an empty answer the screen shows words such as "<< FIRST >>", while the caller gets the
    // open value.
    frame_.Display().Write(end.Row, prompt.FieldColumn(), answer->empty() ? end.OpenText : number,
                           frame_.Colours().Normal);
    return answer->empty() ? std::string(end.OpenValue) : number;
  }

  void Reprint(const OrderRange& range) {
    bool anyInRange = false;
    // A first pass only looks for an order that still exists, so the user is not asked for an
    // output when there is nothing to print.
    ForEachIn(range, [&](std::size_t /*index*/, const Record& /*header*/) { anyInRange = true; });
    if (!anyInRange) {
      frame_.OpenStatusWindow(texts_.NoneInRange, 20);
      runtime_.Pause(MessagePause);
      return;
    }
    if (!SelectReportOutput(frame_, PrintWidth::Special)) Frame::Leave();
    // Constructed after the output is chosen, since the job prints to that choice. On a printer it
    // offers the alignment form again.
    FormJob job(frame_, texts_.LeftAlignmentMark);
    ForEachIn(range, [&](std::size_t index, const Record& header) {
      printed_.Reprint(job, index, header);
    });
    // The job must be ended before the viewer opens its output.
    job.Output().EndPrintJob();
    if (!job.Output().ToPrinter()) RunViewer(frame_);
  }

  template <typename Visit>
  void ForEachIn(const OrderRange& range, Visit visit) {
    frame_.ReadSnapshot([&] {
      // The index is the order's place in the whole list, not in the range, so the reprint
      // callback can use it to find what it kept for that order.
      for (std::size_t index = 0; index < printed_.OrderNumbers.size(); ++index) {
        const std::string& number = printed_.OrderNumbers[index];
        if (!range.Contains(number)) continue;
        if (const Record* header = frame_.File(Slot::Orders).Find(number)) visit(index, *header);
      }
    });
  }

  Frame& frame_;
  Runtime& runtime_;
  const FormTexts& texts_;
  const PrintedForms& printed_;
};

}  // namespace

bool OfferReprintAndPosting(Frame& frame, const FormTexts& texts, const PrintedForms& printed) {
  return FormOptions(frame, texts, printed).Run();
}

}  // namespace podesk::reports

#include "selection/order_selection.h"

#include <algorithm>
#include <utility>

#include "frame/order_finder.h"
#include "selection/header_screen.h"
#include "selection/job_cost_screen.h"
#include "selection/row_screens.h"

namespace podesk::selection {
namespace {

// The action loop: goes from screen to screen and carries out the actions of the header screen.
class OrderSelection {
 public:
  explicit OrderSelection(Frame& frame)
      : frame_(frame),
        tables_(frame.HandedOver<SelectionCommon>()),
        receipt_(frame),
        finder_(frame),
        header_(frame, tables_, receipt_),
        jobCost_(frame, tables_, receipt_) {}

  void OrderSelectionMain() {
    while (true) {
      const Key key = SelectionInputLoop();
      if (key == Key::Esc && screenNo_ == ScreenNo::Header) return;
      if (key == Key::F1) {
        SelectionActionDispatch(tables_.Actions.Chosen());
      } else if (key == Key::F2) {
        receipt_.Clear();
        ForgetTypedFields();
        finder_.ForgetPlace();
      } else {
        SwitchTo(ScreenOfKey(key, frame_.Common()).value_or(ScreenNo::Header));
      }
    }
  }

 private:
  // Gives the key that ended the entry.
  Key SelectionInputLoop() {
    switch (screenNo_) {
      case ScreenNo::Lines: return RunRowScreen<LineScreen>();
      case ScreenNo::JobCost:
        if (std::exchange(resumesJobCost_, false)) return jobCost_.Resume();
        jobCost_.Repaint();
        return jobCost_.Run();
      case ScreenNo::Serials: return RunRowScreen<SerialScreen>();
      case ScreenNo::Header: break;
    }
    header_.PaintSelectionScreen(finder_.KeyNumber());
    const Key key = header_.Run();
    header_.ZeroFillHeaderKeys();
    return key;
  }

  template <typename Grid>
  Key RunRowScreen() {
    Grid grid(frame_, tables_, receipt_);
    grid.Repaint();
    return grid.Run();
  }

  void SwitchTo(ScreenNo screen) {
    if (screen == ScreenNo::Serials && !receipt_.BuildSerialWorkFile()) {
      return Tell("TOO MANY SERIAL #'S - CHECK THE QUANTITIES");
    }
    screenNo_ = screen;
  }

  void SelectionActionDispatch(Action action) {
    switch (action) {
      case Action::Select:
      case Action::Unselect: return Apply(action);
      case Action::Next:
      case Action::Prior: return Step(action);
      case Action::First:
      case Action::Last: return GoToEnd(action);
      default: return Inquire();
    }
  }

  void Apply(Action action) {
    if (!receipt_.ShowsOrder()) return Tell(NoKeyText);
    if (action == Action::Select && !JobCostPassesItsChecks()) return;
    jobCost_.PassOverDefaultedRows();
    receipt_.RestoreKeys();
    receipt_.ApplySelection(action);
  }

  // What was typed on the job-cost screen and left unchecked is checked there before the order is
  // selected. At a fault that screen stays, with the cursor on the field.
  bool JobCostPassesItsChecks() {
    const bool shown = jobCost_.OwesChecks();
    if (!jobCost_.PassesOwedChecks()) {
      screenNo_ = ScreenNo::JobCost;
      resumesJobCost_ = true;
      return false;
    }
    if (shown) header_.PaintSelectionScreen(finder_.KeyNumber());
    return true;
  }

  void ForgetTypedFields() {
    header_.ForgetTypedFields();
    jobCost_.ForgetTypedFields();
  }

  void Inquire() {
    const ScreenField& field = header_.ChooseInquiryKey();
    if (field.KeyNumber < 0) return Tell(NoKeyText);
    Show(finder_.Inquire(field.KeyNumber, receipt_.Header()[field.Place]), NotFoundText);
  }

  void Step(Action action) {
    if (!finder_.HasPlace()) return Tell(NoKeyText);
    const std::string& label =
        std::ranges::find(tables_.HeaderFields.Fields, finder_.KeyNumber(), &ScreenField::KeyNumber)
            ->Label;
    if (action == Action::Next) return Show(finder_.Next(), EndOfKeyText(TrimText(label)));
    Show(finder_.Prior(), StartOfKeyText(label));
  }

  void GoToEnd(Action action) {
    const int key = finder_.HasPlace() ? finder_.KeyNumber() : header_.ChooseInquiryKey().KeyNumber;
    if (key < 0) return Tell(NoKeyText);
    Show(action == Action::First ? finder_.First(key) : finder_.Last(key),
         FileStatusText(Status::EndOfFile));
  }

  // After a miss the order shown before is still the one on the screen, and is seen to be.
  void Show(OrderFinder::Result found, std::string_view missText) {
    if (found.Outcome == Status::Ok) {
      receipt_.Load(std::move(found.Order));
      return ForgetTypedFields();
    }
    const bool missed = found.Outcome == Status::EndOfFile || found.Outcome == Status::KeyNotFound;
    Tell(missed ? missText : FileStatusText(found.Outcome));
    receipt_.RestoreKeys();
  }

  // The cursor waits on the blank that ends the prompt.
  void Tell(std::string_view message) {
    ShowMessageAndWait(frame_, message, "Press <ENTER> to continue ",
                       PromptCursor::OnLastCharacter);
  }

  Frame& frame_;
  SelectionCommon& tables_;
  Receipt receipt_;
  OrderFinder finder_;
  HeaderScreen header_;
  DistributionScreen jobCost_;  // Keeps what was typed on it until the order is selected.
  ScreenNo screenNo_ = ScreenNo::Header;
  bool resumesJobCost_ = false;  // Where a check put the cursor.
};

}  // namespace

void RunOrderSelection(Frame& frame) {
  frame.SetProgramTitle(SelectionTitle);
  frame.NeverRetry();
  OrderSelection(frame).OrderSelectionMain();
}

}  // namespace podesk::selection

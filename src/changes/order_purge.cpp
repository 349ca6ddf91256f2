/*
 * Asks for two dates, collects the orders that are due under them, and purges these one by one
 * while printing a recap. RunOrderPurge checks write access before anything is asked, and nothing
 * is deleted until an output has been chosen. OrderPurger does the finding and the deleting;
 * PurgeRecap receives just the orders that it reports as purged.
 */
#include "changes/order_purge.h"

#include <span>

#include "changes/batch_run.h"
#include "changes/order_purger.h"
#include "changes/purge_recap.h"
#include "frame/status_window.h"
#include "reports/shared/output_selection.h"

namespace podesk::changes {
namespace {

// Keeps the answer both as typed, for the recap's heading, and as a date to compare with.
struct EnteredDate {
  std::string Text;
  Date Day;
};

struct PurgeRequest {
  PurgeDates Dates;
  std::string ThroughText;  // As it was entered.
};

// Nothing, after saying so beside the prompt, when the answer is no date.
std::optional<Date> CheckEnteredDate(Frame& frame, const Prompt& prompt, std::string_view answer) {
  if (const auto day = Date::FromDisplayText(answer)) return day;
  const SavedScreen plain(frame.Display());
  frame.Display().Write(prompt.Row, prompt.FieldColumn() + prompt.Length + 2, "INVALID DATE",
                        frame.Colours().Reverse);
  frame.Services().Pause(MessagePause);
  return std::nullopt;
}

// Nothing for Esc.
std::optional<EnteredDate> AskDate(Frame& frame, std::string_view text, int row) {
  const Prompt prompt{.Text = text, .Length = 8, .Offered = frame.Common().DateText, .Row = row};
  // An invalid answer brings the prompt back with the default date offered again; only a valid
  // date or Esc ends the loop.
  while (const auto answer = EditField(frame.Services(), prompt)) {
    if (const auto day = CheckEnteredDate(frame, prompt, *answer))
      return EnteredDate{*answer, *day};
  }
  return std::nullopt;
}

// Esc at the second date starts over with the first one, and Esc at the first gives up. The window
// is therefore drawn anew on each round.
std::optional<PurgeRequest> AskPurgeDates(Frame& frame) {
  while (true) {
    ShowWindow(frame, "WARNING - THIS PROGRAM PURGES THE ORDER FILE", ReturnToMenuHelp);
    const auto through = AskDate(frame, "PURGE THRU DATE: ", 17);
    if (!through) return std::nullopt;
    frame.ShowMessageLine("<Esc> = Re-Enter Selections", MessageMode::KeyHelp);
    if (const auto cancellation = AskDate(frame, "CANCELLATION DATE: ", 19)) {
      return PurgeRequest{{through->Day, cancellation->Day}, through->Text};
    }
  }
}

void PurgeOrders(Frame& frame, const OrderPurger& purger, std::span<const std::string> numbers,
                 const PurgeRequest& request) {
  frame.OpenStatusWindow();
  PurgeRecap recap(frame, request.ThroughText);
  try {
    for (const std::string& number : numbers) {
      // Needs no Finish, since the recap has already closed the output when this is true.
      if (recap.CheckAbortPrint()) return;
      ShowOrderInWork(frame, "Purging Order: ", 50, number);
      // An order that was changed or removed after the list was made yields nothing here and stays
      // off the recap.
      if (const auto purged = purger.Purge(number, request.Dates)) recap.Print(*purged);
    }
  } catch (const ProgramExit&) {
    recap.Finish();  // The orders purged before a lock, a failure or a hang-up are gone for good.
    // Passed on, so that the program still ends as it was going to once the recap is closed.
    throw;
  }
  recap.Finish();
}

}  // namespace

void RunOrderPurge(Frame& frame) {
  frame.SetProgramTitle("PURGE COMPLETED ORDERS");
  frame.OpenStatusWindow();
  if (!frame.CheckWriteAccess()) return;
  const OrderPurger purger(frame);
  const auto request = AskPurgeDates(frame);
  if (!request) return;
  // Only a list of candidates: no locks are held while the user chooses the output, and Purge
  // judges each order again.
  const std::vector<std::string> numbers = purger.FindFinishedOrders(request->Dates);
  if (reports::AskAbortPrint(frame)) return;
  if (numbers.empty()) return ShowUntilEsc(frame, "NO ORDERS ON FILE TO PURGE", ReturnToMenuHelp);
  if (reports::SelectReportOutput(frame, PrintWidth::Narrow)) {
    PurgeOrders(frame, purger, numbers, *request);
  }
}

}  // namespace podesk::changes

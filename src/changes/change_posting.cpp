/*
 * Runs the menu for pending line item changes, which can be listed several times before they are
 * posted. RunChangePosting opens one ChangePoster and reads the pending file through it for both
 * choices. Listing walks the changes inside a snapshot and comes back to the menu; posting hands
 * each record to the poster as it is read and then ends the run. An empty file or a declined
 * output choice ends it as well.
 */
#include "changes/change_posting.h"

#include "changes/batch_run.h"
#include "changes/change_listing.h"
#include "changes/change_poster.h"
#include "common/pick_list.h"
#include "common/windows.h"
#include "frame/status_window.h"
#include "records/order_line.h"
#include "reports/shared/output_selection.h"

namespace podesk::changes {
namespace {

enum class Option { Leave, Print, Post };

Option ChooseOption(Frame& frame) {
  ShowWindow(frame, "", ReturnToMenuHelp);
  // The number picked is cast directly, so the enumerators must follow the order of the items,
  // with Leave at 0 ahead of them.
  return static_cast<Option>(
      PickList(frame.Services(), {.Title = "PRINT & POST OPTIONS",
                                  .Items = {"PRINT LINE ITEM CHANGES", "POST LINE ITEM CHANGES"}}));
}

void ShowProcessing(Frame& frame, const Record& change) {
  ShowOrderInWork(frame, "PROCESSING ORDER: ", 48, change[PendingChange::OrderNumber]);
}

void ListChanges(Frame& frame, SlotFile pending) {
  frame.OpenStatusWindow();
  ChangeListing listing(frame);
  // The return inside the lambda leaves only the snapshot; this flag carries the abort past it, so
  // that Finish is skipped.
  bool aborted = false;
  frame.ReadSnapshot([&] {
    for (const Record& change : pending.Matching("")) {
      aborted = listing.CheckAbortPrint();
      if (aborted) return;
      ShowProcessing(frame, change);
      listing.Print(change);
    }
  });
  if (!aborted) listing.Finish();
  if (!listing.ToPrinter()) reports::RunViewer(frame);
}

void ShowTooLarge(Frame& frame, const Record& change) {
  frame.Services().SoundAttentionTone();
  ShowMessageBox(frame.Services(), Join("QUANTITY TOO LARGE - CHANGE NOT POSTED~Order ",
                                        change[PendingChange::OrderNumber], "  ",
                                        TrimText(change[PendingChange::ItemKey]),
                                        "~The change stays on file to be corrected.~"));
}

void PostChanges(Frame& frame, const ChangePoster& poster) {
  frame.OpenStatusWindow();
  for (const Record& change : poster.Pending().Matching("")) {
    ShowProcessing(frame, change);
    // Of the outcomes only TooLarge is shown to the user. After any other one the loop goes
    // straight on to the next change.
    if (poster.PostCurrent(change) == PostOutcome::TooLarge) ShowTooLarge(frame, change);
  }
}

}  // namespace

void RunChangePosting(Frame& frame) {
  frame.SetProgramTitle("PROCESS LINE ITEM CHANGES");
  const ChangePoster poster(frame);
  for (Option option{}; (option = ChooseOption(frame)) != Option::Leave;) {
    if (option == Option::Post && !frame.CheckWriteAccess()) continue;
    // Checked on each pass, because others may have posted or cleared the changes while a listing
    // was on show.
    if (poster.Pending().Read(Operation::GetFirst, 0) == nullptr) {
      return ShowUntilEsc(frame, "NO ADJUSTMENT TRANSACTIONS ON FILE");
    }
    if (option == Option::Post) return PostChanges(frame, poster);
    if (!reports::SelectReportOutput(frame, PrintWidth::Wide)) return;
    ListChanges(frame, poster.Pending());
  }
}

}  // namespace podesk::changes

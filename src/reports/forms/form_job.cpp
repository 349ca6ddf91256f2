/*
 * Runs one print job of forms: alignment lines first, then for each order an abort check and the
 * vendor's name on the screen. The output must have been chosen before a job is constructed.
 */
#include "reports/forms/form_job.h"

#include <utility>

#include "records/order_header.h"

namespace podesk::reports {

FormJob::FormJob(Frame& frame, char leftMark) : frame_(frame), printout_(frame) {
  if (printout_.ToPrinter()) PrintAlignmentForm(leftMark);
  frame_.OpenStatusWindow("Processing Vendor: ");
  ShowAbortPrintHint(frame_);
}

void FormJob::BeginOrder(const Record& header) {
  // The print job is ended first, because Leave quits the program.
  if (AskAbortPrint(frame_)) {
    printout_.EndPrintJob();
    Frame::Leave();
  }
  frame_.Display().Write(StatusRow, 50, header[OrderHeader::VendorBlock.Name.Part(0, 29)],
                         frame_.Colours().Normal);
}

void FormJob::FeedTopMargin() {
  // The shorter margin applies only to the first form after an alignment line; the exchange clears
  // the flag for those that follow.
  printout_.EmptyLines(std::exchange(afterAlignmentLine_, false) ? 1 : 3);
}

void FormJob::PrintAlignmentForm(char leftMark) {
  frame_.OpenStatusWindow();
  while (AskYesNo(frame_.Services(), {.Text = "Print alignment form? (Y/N): "})) {
    printout_.Line(Join(leftMark, Blanks(77), 'X'));
    // Sends the line out now, so the user can judge the paper before the question comes again.
    printout_.Flush();
    afterAlignmentLine_ = true;
  }
}

}  // namespace podesk::reports

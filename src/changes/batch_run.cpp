/*
 * Shows the progress of a batch run on the screen and ends its printed output.
 */
#include "changes/batch_run.h"

namespace podesk::changes {

void ShowOrderInWork(Frame& frame, std::string_view label, int column, std::string_view number) {
  // With a label of 9 characters and column 40, writing starts at column 31.
  frame.Display().Write(StatusRow, column - Length(label), Join(label, number),
                        frame.Colours().Normal);
  frame.Services().ShowProgress();
}

void FinishListing(reports::Printout& printout, reports::ReportPages& pages) {
  printout.ToPrinter() ? pages.FinishReportPage() : printout.Close();
}

}  // namespace podesk::changes

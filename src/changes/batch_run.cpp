#include "changes/batch_run.h"

namespace podesk::changes {

void ShowWindow(Frame& frame, std::string_view text, std::string_view keyHelp) {
  frame.OpenStatusWindow(text);
  frame.ShowMessageLine(keyHelp, MessageMode::KeyHelp);
}

void ShowUntilEsc(Frame& frame, std::string_view text, std::string_view keyHelp) {
  ShowWindow(frame, text, keyHelp);
  WaitUntilKey(frame.Services(), Key::Esc);
}

void ShowOrderInWork(Frame& frame, std::string_view label, int column, std::string_view number) {
  frame.Display().Write(StatusRow, column - Length(label), Join(label, number),
                        frame.Colours().Normal);
  frame.Services().ShowProgress();
}

void FinishListing(reports::Printout& printout, reports::ReportPages& pages) {
  printout.ToPrinter() ? pages.FinishReportPage() : printout.Close();
}

}  // namespace podesk::changes

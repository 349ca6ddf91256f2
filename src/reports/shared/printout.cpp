/*
 * Writes one print job to the output chosen earlier and keeps count of the column and the lines.
 * The constructor takes the output out of the common block, text then goes through Print and Line
 * into the file's buffer, and Close or EndPrintJob finishes the job. The Esc check for long
 * reports stands apart from the class.
 */
#include "reports/shared/printout.h"

#include <utility>

namespace podesk::reports {
namespace {

// Leaves the common block empty, so a second Printout cannot take the same output. The last line
// relies on the run error not returning.
ReportOutput TakeOutput(Frame& frame) {
  auto output = std::exchange(frame.Common().Output, std::nullopt);
  if (!output) frame.FailWithRunError({0, "No output was chosen", std::source_location::current()});
  return std::move(*output);
}

// Reads keys until the first Esc and discards the others typed before it.
bool EscWasTyped(Runtime& runtime) {
  while (const auto key = runtime.PollKey()) {
    if (key == Key::Esc) return true;
  }
  return false;
}

}  // namespace

Printout::Printout(Frame& frame) : frame_(frame), output_(TakeOutput(frame)) {}

Printout& Printout::Print(std::string_view text) {
  output_.File.Add(text);
  column_ += Length(text);
  return *this;
}

// In column 5, Tab(12) prints seven blanks, and the next character lands in column 12.
Printout& Printout::Tab(int column) { return Print(Blanks(column - column_)); }

void Printout::Line(std::string_view text) {
  Print(text).Print("\n");
  // Print has counted the line end as a character, so the column must be set back afterwards.
  column_ = 1;
  ++lines_;
  if (output_.File.NeedsFlush()) Flush();
}

void Printout::Flush() {
  frame_.Attempt([&] { return output_.File.Flush(); });
}

void Printout::EmptyLines(int count) {
  for (int line = 0; line < count; ++line) Line();
}

void Printout::SendPrinterControlTexts() {
  output_.File.Add(output_.ChosenPrinter.EndJob());
  EndMode(output_.WidthNumber);
}

// The file is closed before the port is handed over, so that the whole job is there by then.
void Printout::Close() {
  frame_.Attempt([&] { return output_.File.Close(); });
  EndRedirection();
}

void Printout::EndPrintJob() {
  SendPrinterControlTexts();
  Close();
}

// Clears the device as it passes it on. The destructor calls this again after Close and then has
// no device left to name.
void Printout::EndRedirection() {
  frame_.Services().PrinterPorts().HandOverPrinterText(
      std::exchange(output_.ChosenPrinter.Device, {}));
}

void ShowAbortPrintHint(Frame& frame) {
  ClearMessageLine(frame.Services());
  frame.Display().Write(MessageRow, 1, "<Esc> = Abort print", frame.Colours().Reverse);
}

bool AskAbortPrint(Frame& frame) {
  Runtime& runtime = frame.Services();
  if (!EscWasTyped(runtime)) return false;
  runtime.SoundAttentionTone();
  const bool abort = AskYesNo(
      runtime, {.Text = "Abort Print? (Y/N) ", .Offered = "Y", .Row = MessageRow, .Column = 1});
  // The question was asked on the message line, so the hint has to be written again when printing
  // goes on.
  if (!abort) ShowAbortPrintHint(frame);
  return abort;
}

}  // namespace podesk::reports

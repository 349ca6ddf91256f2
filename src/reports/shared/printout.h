#pragma once

#include <string_view>

#include "frame/frame.h"

namespace podesk::reports {

// One print job on the output that the user chose, which it takes over from the common block.
//
// A write that fails is a run error: the user tries again or leaves the program. So nothing is
// printed inside a unit of work, and when EndPrintJob returns, all of the job has arrived.
class Printout {
 public:
  explicit Printout(Frame& frame);
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;
  ~Printout() { EndRedirection(); }

  OutputDevice Device() const { return output_.Device; }
  bool ToPrinter() const { return Device() == OutputDevice::Printer; }
  int PageSize() const { return output_.PageSize; }
  int PageLength() const { return output_.PageLength; }

  Printout& Print(std::string_view text);
  // Blanks up to that column, counted from 1, unless the line is past it already.
  Printout& Tab(int column);
  // The text and the line end.
  void Line(std::string_view text = {});
  void EmptyLines(int count);

  // Passes on what has been printed so far. A print command gets it only with the whole job.
  void Flush();

  // Where the next character goes.
  int Column() const { return column_; }
  // The lines that have been ended so far.
  std::int64_t Lines() const { return lines_; }

  // Control texts. They go only to a printer, and take no room on the line.
  void StartMode(PrintWidth width) { output_.File.Add(output_.ChosenPrinter.Start(width)); }
  void EndMode(PrintWidth width) { output_.File.Add(output_.ChosenPrinter.End(width)); }
  // Those that end a job.
  void SendPrinterControlTexts();

  // Closes the output, which hands a printer's job on. Nothing more can be printed.
  void Close();
  // The closing control texts, then Close.
  void EndPrintJob();

 private:
  void EndRedirection();

  Frame& frame_;
  ReportOutput output_;
  int column_ = 1;
  std::int64_t lines_ = 0;
};

// "<Esc> = Abort print" on the message line.
void ShowAbortPrintHint(Frame& frame);

// Looks at the keys typed meanwhile; after an Esc asks "Abort Print? (Y/N) ". True to abort. Cheap
// enough for every record of a scan, and keeps the terminal up to date. Not for use inside a unit.
bool AskAbortPrint(Frame& frame);

}  // namespace podesk::reports

#pragma once

#include <array>
#include <string>

#include "platform/disk/output_file.h"

namespace podesk {

enum class PrintWidth { Narrow = 1, Wide = 2, Special = 3 };

struct Printer {
  std::string Name;
  std::string Device;       // A port, such as "LPT1:".
  std::string NetworkPath;  // Empty for a local printer.
  int PrinterLines = 66;
  // In the order of the printer file: start of a job, on and off for each width, end of a job.
  std::array<std::string, 8> ControlTexts;

  const std::string& StartJob() const { return ControlTexts.front(); }
  const std::string& Start(PrintWidth width) const { return ControlTexts[2 * Number(width) - 1]; }
  const std::string& End(PrintWidth width) const { return ControlTexts[2 * Number(width)]; }
  const std::string& EndJob() const { return ControlTexts.back(); }

 private:
  static int Number(PrintWidth width) { return static_cast<int>(width); }
};

enum class OutputDevice { Printer = 1, Screen = 2, Disk = 3, Fourth = 4 };

// The output that the user chose for a report, open for writing.
struct ReportOutput {
  OutputFile File;
  OutputDevice Device = OutputDevice::Screen;
  PrintWidth WidthNumber = PrintWidth::Narrow;
  int PageSize = 0;       // The lines of a page.
  int PageLength = 0;     // The lines that a report may fill.
  Printer ChosenPrinter;  // Has no control texts unless the device is the printer.
};

}  // namespace podesk

/*
 * Reads the printer file into a list of Printer values whose control texts are ready as
 * characters. LoadPrinterTable opens the file in a borrowed slot, has ReadPrinter convert each
 * record, and closes the slot again. The control texts come from number codes in the record itself
 * or, if it names a control file, from the lines of that file.
 */
#include "menu/printer_file.h"

#include "records/utility_files.h"

namespace podesk::menu {
namespace {

constexpr Slot PrinterFile{3};  // Borrowed before the menu opens its own files.
constexpr int NoCode = 999;

// Zeros before the first other code are dropped, and later ones are kept as characters: the codes
// 0, 27, 0, 69 give the three characters 27, 0, 69.
std::string ControlTextFromRecord(const Record& record, int string) {
  std::string text;
  for (int i = 0; i < PrinterRecord::CodesPerString; ++i) {
    const int code = record[PrinterRecord::ControlCode(string, i)];
    if (code != 0 || !text.empty()) text += static_cast<char>(code);
  }
  return text;
}

// A line holds codes with backslashes between them. One zero at the end is dropped, so "27\69\0"
// gives the characters 27 and 69, while a zero further forward is kept and a 999 adds nothing.
std::string ControlTextFromLine(std::string_view line) {
  auto pieces = Split(line, '\\');
  if (NumberValue(pieces.back()) == 0) pieces.pop_back();
  std::string text;
  for (const std::string_view piece : pieces) {
    const int code = NearestInteger(NumberValue(piece));
    if (code != NoCode) text += static_cast<char>(code);
  }
  return text;
}

std::vector<std::string> ControlFileLines(Frame& frame, std::string_view name) {
  // The name comes from a printer record and goes into a path, so one that is not a plain file
  // name gives no lines.
  if (!IsPlainFileName(name)) return {};
  Runtime& runtime = frame.Services();
  const std::string path =
      Join(runtime.Area().GetLocationDrive("UT"), '\\', runtime.GetUtilityDirectory(), '\\', name);
  return runtime.Files().ReadLines(path).value_or(std::vector<std::string>{});
}

Printer ReadPrinter(Frame& frame, const Record& record) {
  using namespace PrinterRecord;
  Printer printer{.Name = std::string(TrimText(record[Name])),
                  .Device = std::string(TrimText(record[Device])),
                  .PrinterLines = record[LinesPerPage]};
  // Both parts are needed: server "S1" and queue "Q1" give "\\S1\Q1", and with either one blank
  // the network path stays unset.
  if (!IsBlank(record[Server]) && !IsBlank(record[Queue])) {
    printer.NetworkPath = Join("\\\\", TrimText(record[Server]), '\\', TrimText(record[Queue]));
  }
  const auto lines = ControlFileLines(frame, TrimText(record[ControlFile]));
  for (int i = 0; i < ControlStringCount; ++i) {
    // Once a record names a control file, its own codes are not used, even if the file has too few
    // lines or cannot be read. The texts without a line then stay as they were created.
    if (IsBlank(record[ControlFile])) {
      printer.ControlTexts[i] = ControlTextFromRecord(record, i);
    } else if (i < std::ssize(lines)) {
      printer.ControlTexts[i] = ControlTextFromLine(lines[i]);
    }
  }
  return printer;
}

}  // namespace

std::vector<Printer> LoadPrinterTable(Frame& frame) {
  std::vector<Printer> printers;
  for (const Record& record : frame.OpenFileSlot(PrinterFile, PrinterRecord::FileName).ReadAll()) {
    printers.push_back(ReadPrinter(frame, record));
  }
  // The slot must be free again before the menu opens its own files.
  frame.CloseFileSlot(PrinterFile);
  // An empty printer file still gives one entry, so callers never get an empty list.
  if (printers.empty()) printers.push_back({.Name = "DEFALUT PRINTER", .Device = "LPT1:"});
  return printers;
}

}  // namespace podesk::menu

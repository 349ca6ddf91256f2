/*
 * Asks where a report is to go and leaves the opened output in the common block for the program
 * that prints. Run shows the list until an output is open or the user presses Esc. Open then takes
 * one of two ways: OpenPrinter redirects and opens a port, while OpenFile creates a file in the
 * work directory and notes the viewer command that RunViewer uses later. Both build their
 * ReportOutput with NewOutput, which derives the printable length from the page size.
 */
#include "reports/shared/output_selection.h"

#include "common/pick_list.h"
#include "platform/store/suite_path.h"
#include "platform/terminal/glyphs.h"

namespace podesk::reports {
namespace {

// Lines kept free on each page. A page size of 66 with the paper margin leaves a PageLength of 61.
// Disk files use the paper margin too.
constexpr int ScreenMargin = 2, PaperMargin = 5;

std::string_view WidthText(PrintWidth width) {
  if (width == PrintWidth::Wide) return "(Wide):";
  return width == PrintWidth::Special ? "(Special): " : "(Narrow):";
}

// Blanks the whole row first, or the end of a longer text would remain behind a shorter one.
void ShowBottomLine(Frame& frame, std::string_view text) {
  frame.Display().Blank(MessageRow, 1, Screen::Columns, frame.Colours().Text);
  frame.Display().Write(MessageRow, 1, text, frame.Colours().List);
}

class OutputSelection {
 public:
  // The order of the items matters: Run casts the chosen row to an OutputDevice, so the list must
  // follow the numbering of that enum, with the fourth output last.
  OutputSelection(Frame& frame, PrintWidth width, std::string_view fourthOutput)
      : frame_(frame),
        runtime_(frame.Services()),
        width_(width),
        outputs_{.Title = Join("OUTPUT SELECTION ", WidthText(width)),
                 .Items = {"PRINTER", "SCREEN", "DISK"},
                 .RestoresScreen = true} {
    // The search ignores case. "Worksheet,CSV" shows as Worksheet and gives files ending in .CSV;
    // without a comma they end in .WKS. Any other text keeps .OUT.
    if (UpperCase(fourthOutput).find("WORKSHEET") != std::string::npos) {
      const auto parts = Split(fourthOutput, ',');
      fourthExtension_ = Join('.', parts.size() > 1 ? parts[1] : "WKS");
      fourthOutput = parts[0];
    }
    if (!fourthOutput.empty()) outputs_.Items.emplace_back(fourthOutput);
  }

  // Drops an earlier output before the first question, so after Esc the caller is not left with
  // the old one.
  bool Run() {
    frame_.DropOutput();
    while (true) {
      PrepareForList();
      // Each pass starts from a fresh place. PickList then records where the list stood, and
      // ChoosePrinter uses that to show it again next to the printers.
      place_ = {};
      const int choice = PickList(runtime_, outputs_, place_);
      if (choice == 0) return false;
      if (Open(static_cast<OutputDevice>(choice))) return true;
    }
  }

 private:
  void PrepareForList() {
    frame_.OpenStatusWindow();
    frame_.ShowMessageLine(Join("<Home> <End> <", Glyph::ArrowUp, "> <", Glyph::ArrowDown,
                                ">=Move Window,   <Enter>=Select,   <Esc>=Return to Menu"),
                           MessageMode::KeyHelp);
  }

  // False leads back to the list.
  bool Open(OutputDevice device) {
    if (device == OutputDevice::Printer) {
      const Printer* printer = ChoosePrinter();
      // No printer chosen and a printer that does not answer both lead back to the output list.
      return printer != nullptr && OpenPrinter(*printer);
    }
    if (device == OutputDevice::Screen) {
      // The name is fixed, so each screen output replaces the one before it.
      OpenFile(device, "SCRN.TMP", Shared::ScreenPageSize, ScreenMargin);
      return true;
    }
    const std::string name = AskFileName();
    if (name.empty()) return false;
    OpenFile(device, name + (device == OutputDevice::Disk ? ".OUT" : fourthExtension_),
             Shared::DiskPageSize, PaperMargin);
    return true;
  }

  // Asks until the name is plain or empty. Esc gives no value, which becomes an empty name and
  // leads back to the list. The extension is added by Open.
  std::string AskFileName() {
    const Prompt prompt{
        .Text = "Specify Disk Output File Name: ", .Length = 8, .Row = MessageRow, .Column = 1};
    while (true) {
      runtime_.SoundAttentionTone();
      std::string name = UpperCase(EditField(runtime_, prompt).value_or(""));
      if (name.empty() || IsPlainFileName(name)) return name;
      frame_.WaitAtMessage(Join("INVALID FILE NAME - A-Z 0-9 ", FileNameSigns,
                                " only, no dot first  <Enter>=Continue"));
    }
  }

  void OpenFile(OutputDevice device, std::string_view name, SharedByte pageSize, int margin) {
    // The path is used in two forms: translated by HostPath to create the file, and as it stands
    // in the viewer's command line.
    const std::string path = Join(frame_.Paths().WorkDirectory(), '\\', name);
    ReportOutput output = NewOutput(device, runtime_.Area().Read(pageSize), margin);
    frame_.Attempt([&] { return output.File.Replace(runtime_.Files().HostPath(path)); });
    // Stored only after the file has been opened, so the common block does not get an output
    // without a file from here.
    frame_.Common().Output = std::move(output);
    frame_.Common().ViewerCommand = Join(Runtime::ViewerName, ' ', path);
  }

  // A single printer is taken without asking. The pointer refers into the common block's table, so
  // that table must stay unchanged while it is in use.
  const Printer* ChoosePrinter() {
    const std::vector<Printer>& printers = frame_.Common().PrinterTable;
    if (printers.size() == 1) return &printers.front();
    PickListWindow names{.Title = "   SELECT PRINTER   ", .RestoresScreen = true};
    for (const Printer& printer : printers) names.Items.push_back(printer.Name);
    PrepareForList();
    PickListAtSavedPlace(runtime_, outputs_, 8, 10, place_);
    const int choice = PickList(runtime_, names);
    return choice > 0 ? &printers[choice - 1] : nullptr;
  }

  bool OpenPrinter(const Printer& printer) {
    Printers& ports = runtime_.PrinterPorts();
    ShowBottomLine(frame_, "INITIALIZING PRINTER");
    runtime_.ShowProgress();
    // A printer without a network path needs no redirection, and the second test is then skipped.
    // If the redirection fails, the message stays up for a moment before the list returns.
    if (!printer.NetworkPath.empty() &&
        !ports.RedirectPrinterDevice(printer.Device, printer.NetworkPath)) {
      runtime_.SoundAttentionTone();
      frame_.ShowMessageLine(Join("PRINTER ", printer.NetworkPath, "   NOT LISTENING"));
      runtime_.Pause(MessagePause);
      return false;
    }
    // Kept from here on, so that the redirection ends even if the port cannot be opened.
    ReportOutput& output = frame_.Common().Output.emplace(
        NewOutput(OutputDevice::Printer, printer.PrinterLines, PaperMargin));
    // Printout later reads the closing control texts and the device to release from this copy.
    output.ChosenPrinter = printer;
    frame_.Attempt([&] { return ports.Open(printer.Device, output.File); });
    // Goes in ahead of any report text, so the job starts in the chosen width.
    output.File.Add(printer.StartJob() + printer.Start(width_));
    return true;
  }

  // Leaves the file unopened; the callers open it.
  ReportOutput NewOutput(OutputDevice device, int pageSize, int margin) const {
    return {.Device = device,
            .WidthNumber = width_,
            .PageSize = pageSize,
            .PageLength = pageSize - margin};
  }

  Frame& frame_;
  Runtime& runtime_;
  PrintWidth width_;
  PickListWindow outputs_;
  PickListPlace place_;
  std::string fourthExtension_ = ".OUT";
};

}  // namespace

bool SelectReportOutput(Frame& frame, PrintWidth width, std::string_view fourthOutput) {
  return OutputSelection(frame, width, fourthOutput).Run();
}

// Depends on the command set by OpenFile. OpenPrinter does not set one.
void RunViewer(Frame& frame) { frame.Services().RunChildProgram(frame.Common().ViewerCommand); }

}  // namespace podesk::reports

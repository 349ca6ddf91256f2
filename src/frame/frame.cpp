/*
 * Opens and closes the file slots of a program, shows its messages and carries out its hand-over
 * to the next program. The slots and the report output live in the common block rather than in the
 * frame, so they can stay open from one program to the next. While a program runs, its exits only
 * set the return program and some flags. HandOver reads these after the program has ended and
 * closes whatever is not passed on.
 */
#include "frame/frame.h"

#include <algorithm>

namespace podesk {

Frame::Frame(Runtime& runtime, CommonBlock& common, std::span<const Program> programs,
             std::string_view programName)
    : runtime_(runtime),
      common_(common),
      programs_(programs),
      paths_(runtime),
      programName_(programName),
      programTitle_(runtime.Area().GetProgramTitle()) {}

int Frame::OpenStatusWindow(std::string_view text, int row) {
  Display().Clear(Colours().Normal);
  ShowTitleLine(runtime_, programTitle_);
  return ShowStatus(runtime_, text, row);
}

void Frame::ShowMessageLine(std::string_view text, MessageMode mode) {
  SetMessageLine(runtime_, mode, text);
}

void Frame::ShowFileActivity(std::string_view label, std::string_view fileName) {
  ClearMessageLine(runtime_);
  Display().Write(MessageRow, 1, label, Colours().Reverse);
  Display().Write(MessageRow, Length(label) + 2, fileName, Colours().Normal);
  runtime_.ShowProgress();
}

void Frame::WaitAtMessage(std::string_view line, std::optional<int> cursorColumn) {
  const SavedScreen saved(Display());
  if (cursorColumn) {
    // An empty line would give column 0 and an overlong one a column off the screen, so the column
    // is held within the screen.
    Display().ShowCursor(MessageRow, std::clamp(*cursorColumn, 1, Screen::Columns));
  } else {
    Display().HideCursor();
  }
  ShowMessageLine(line);
  runtime_.SoundAttentionTone();
  WaitUntilKey(runtime_, Key::Enter);
}

void Frame::ShowAccessDenied() {
  const SavedScreen saved(Display());
  ShowMessageLine("Access Denied  -  Press <Enter> to continue", MessageMode::KeyHelp);
  SoundUntilKey(runtime_, Key::Enter);
}

bool Frame::CheckWriteAccess() {
  if (!HasWriteAccess()) ShowAccessDenied();
  return HasWriteAccess();
}

SlotFile Frame::OpenFileSlot(Slot slot, std::string_view fileName, OpenMode mode) {
  FileSlot& entry = ClaimSlot(slot, fileName);
  const std::string path = paths_.PathOf(fileName);
  const RecordManagerCall call{slot, Operation::Open, static_cast<int>(mode), path};
  const Status status =
      CallRecordManager(call, [&] { return runtime_.Records().Open(path, entry.Keyed, mode); });
  // CallRecordManager also returns statuses such as KeyNotFound, which a read can live with. An
  // open cannot, so here all but Ok is fatal.
  if (status != Status::Ok) ReportFatalRecordError(call, status);
  // The record length is known only once the file is open.
  entry.SlotRecordBuffer = Record(entry.Keyed->Stat().RecordLength);
  return File(slot);
}

WorkFile& Frame::OpenWorkFile(Slot slot, std::string_view fileName, int recordLength,
                              WorkFileMode mode) {
  FileSlot& entry = ClaimSlot(slot, fileName);
  const auto path = runtime_.Files().HostPath(paths_.PathOf(fileName));
  // Opened outside the slot and moved in after success. If the open fails inside a unit and the
  // unit runs again, ClaimSlot still finds the slot closed.
  WorkFile file;
  Attempt([&] { return file.Open(path, recordLength, mode); });
  return entry.Work.emplace(std::move(file));
}

FileSlot& Frame::ClaimSlot(Slot slot, std::string_view fileName) {
  ShowFileActivity("OPENING FILE:", fileName);
  FileSlot& entry = Entry(slot);
  // A slot must be closed before it is opened again, even when an earlier program passed it on.
  // The name and directory are not yet overwritten here, so the error window shows the file that
  // holds the slot.
  if (entry.IsOpen()) {
    ReportFatalRecordError(
        {slot, Operation::Open, 0, entry.SlotDirectory}, Status::Ok,
        Join("File No. ", std::to_string(static_cast<int>(slot)), " in use prior to open"));
  }
  entry.SlotFileName = fileName;
  entry.SlotDirectory = paths_.BuildSlotDirectory(fileName);
  // What the menu opens stays open through the hand-overs of later programs.
  entry.Resident = programName_ == MenuProgram;
  return entry;
}

void Frame::CloseFileSlot(Slot slot) { Entry(slot) = {}; }

// Closes the resident files as well, which HandOver leaves open.
void Frame::CloseAllFileSlots() { common_.Slots = {}; }

WorkFile& Frame::Work(Slot slot) {
  std::optional<WorkFile>& file = Entry(slot).Work;
  if (!file) ReportFatalRecordError({slot}, Status::FileNotOpen);
  return *file;
}

bool Frame::TestFileExists(std::string_view fileName) {
  const std::string path = paths_.PathOf(fileName);
  return CallRecordManager({.KeyBuffer = path}, [&] {
           const Status status = runtime_.Records().TestFileExists(path);
           // FileNotFound is not among the accepted statuses and would bring up the fatal error
           // window. KeyNotFound is accepted, so a missing file simply gives false.
           return status == Status::FileNotFound ? Status::KeyNotFound : status;
         }) == Status::Ok;
}

bool Frame::HasProgram(std::string_view name) const {
  return std::ranges::find(programs_, name, &Program::Name) != programs_.end();
}

void Frame::TransferTo(std::string_view name) {
  SetReturnProgram(name);
  transferFlag_ = true;
}

std::string Frame::HandOver() {
  // A loader goes on to its program without a word.
  if (!returnProgram_.empty() && (transferFlag_ || !passesFilesOn_)) {
    ShowMessageLine(transferFlag_ ? "TRANSFERRING CONTROL" : "RETURNING TO MENU");
    runtime_.ShowProgress();
  }
  for (FileSlot& entry : common_.Slots) {
    // Files that were passed on are still not resident, so the next program's hand-over closes
    // them unless it passes them on too.
    if (!entry.Resident && !passesFilesOn_) entry = {};
  }
  if (!passesOutputOn_) DropOutput();
  static_cast<void>(runtime_.Records().SetDirectory(Runtime::GetDataPath()));
  Display().Clear(Colours().Normal);
  // Empty after EndWithRunRequest, in which case no message was shown above either.
  return returnProgram_;
}

void Frame::DropOutput() {
  if (!common_.Output) return;
  // The device name is read from the output, so this has to come before the reset.
  runtime_.PrinterPorts().HandOverPrinterText(common_.Output->ChosenPrinter.Device);
  common_.Output.reset();
}

}  // namespace podesk

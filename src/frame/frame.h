#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "common/paths.h"
#include "frame/common_block.h"
#include "frame/slot_file.h"
#include "platform/runtime/error_windows.h"
#include "platform/runtime/prompts.h"
#include "platform/runtime/runtime.h"

namespace podesk {

class Frame;

struct Program {
  std::string_view Name;
  std::function<void(Frame&)> Run;
};

// What an error window says about a record-manager call.
struct RecordManagerCall {
  Slot FileSlot = Slot::None;
  Operation Action = Operation::Open;
  int KeyNumber = 0;
  std::string_view KeyBuffer;
  Lock Locking = Lock::No;
  bool ReturnsRefusedLock = false;
};

// What every program stands in, from its start to its hand-over: its file slots, its units of work,
// its error handling and its exits.
//
// A program ends by returning or by one of the exits. Either way the slots that it opened and the
// report output are closed, and the return program starts: the menu, unless another was named.
class Frame {
 public:
  Frame(Runtime& runtime, CommonBlock& common, std::span<const Program> programs,
        std::string_view programName);
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  Runtime& Services() { return runtime_; }
  Screen& Display() { return runtime_.Display(); }
  const Palette& Colours() const { return runtime_.Colours(); }
  CommonBlock& Common() { return common_; }
  const OrderOptions& Options() const { return common_.Options; }
  const DataPaths& Paths() const { return paths_; }

  // What the program before this one handed over. Without it the program ends in a run error.
  template <typename Extension>
  Extension& HandedOver(std::source_location place = std::source_location::current()) {
    if (auto* extension = std::get_if<Extension>(&common_.Extension)) return *extension;
    FailWithRunError({0, "This program cannot be started on its own", place});
  }

  // --- The screen

  const std::string& ProgramName() const { return programName_; }
  // At first the text of the menu item that was chosen.
  const std::string& ProgramTitle() const { return programTitle_; }
  void SetProgramTitle(std::string_view title) { programTitle_ = title; }

  // Clears the screen to the title line and a text in the middle. Gives the column behind the text.
  int OpenStatusWindow(std::string_view text = {}, int row = StatusRow);
  void ShowMessageLine(std::string_view text, MessageMode mode = MessageMode::Message);
  // The label in reverse and then the name, on the message line.
  void ShowFileActivity(std::string_view label, std::string_view fileName);
  // Shows a whole message line with the tone until the user presses Enter. The cursor is hidden
  // unless a column is given for it.
  void WaitAtMessage(std::string_view line, std::optional<int> cursorColumn = std::nullopt);
  void ShowAccessDenied();
  // False when the menu item was started with read-only access; the check also tells the user.
  bool HasWriteAccess() const { return common_.AccessLetter != 'R'; }
  bool CheckWriteAccess();

  // --- Files

  SlotFile OpenFileSlot(Slot slot, std::string_view fileName, OpenMode mode = OpenMode::Normal);
  WorkFile& OpenWorkFile(Slot slot, std::string_view fileName, int recordLength,
                         WorkFileMode mode = WorkFileMode::StartEmpty);
  void CloseFileSlot(Slot slot);
  void CloseAllFileSlots();

  bool IsOpen(Slot slot) { return Entry(slot).IsOpen(); }
  // Any use of a closed slot is a fatal error.
  SlotFile File(Slot slot) { return {*this, slot}; }
  WorkFile& Work(Slot slot);
  FileSlot& Entry(Slot slot) { return common_.Slots.at(static_cast<std::size_t>(slot)); }

  // Whether there is a keyed file of that name in its slot directory.
  bool TestFileExists(std::string_view fileName);

  // --- Units of work

  // Runs `body` as one transaction: all of its writes happen or none. True when they did.
  //
  // A refused lock or a failure rolls the unit back first. Only then does the frame wait or ask,
  // and run the body again from its start or leave the program. So the body must wait for no key,
  // and must leave nothing behind that would spoil a second run. After a conflict the user is told
  // and the result is false. A unit inside a unit is part of it.
  [[nodiscard]] bool RunUnit(const std::function<void()>& body);

  // For a unit that finds a record changed since the user saw it: ends it as a conflict.
  [[noreturn]] void RaiseConflict();
  // Ends the unit with nothing written and nothing said.
  [[noreturn]] void AbandonUnit();

  // Runs `body`, once, on one unchanging state of all files. It cannot write, and holds up nobody.
  // Reading on along a key is several times faster here and in a unit than outside.
  void ReadSnapshot(const std::function<void()>& body);

  // --- Failures

  // Runs a step that can fail, such as a write to a plain file, until it succeeds or the user
  // chooses in the run-error window to leave the program. The step returns a std::error_code, or
  // a failure that reads like one and says more.
  template <typename Step>
  void Attempt(Step step, std::source_location place = std::source_location::current()) {
    while (const auto error = step()) {
      HandleRunError({error.value(), error.message(), place});
    }
  }
  [[noreturn]] void FailWithRunError(const RunError& error);
  // From now on the run-error window offers no retry.
  void NeverRetry() { retry_ = Retry::NotOffered; }

  // Issues the call, again if need be, until its status is one that a caller can act on.
  template <typename Issue>
  Status CallRecordManager(const RecordManagerCall& call, Issue issue) {
    for (int retryCount = 0;;) {
      const Status status = issue();
      if (IsAccepted(status) || !ScreenCallStatus(call, status, retryCount)) return status;
    }
  }
  [[noreturn]] void ReportFatalRecordError(const RecordManagerCall& call, Status status,
                                           std::string_view detail = {});

  // --- Exits

  // Whether the program is in the table of programs.
  bool HasProgram(std::string_view name) const;

  void SetReturnProgram(std::string_view name) { returnProgram_ = name; }
  // As SetReturnProgram, for a working program: the exit then says so.
  void TransferTo(std::string_view name);
  // No program follows by name; the workstation carries out the run request instead.
  void EndWithRunRequest() { returnProgram_.clear(); }
  // The slots that this program opened become the next program's to close.
  void PassFilesOn() { passesFilesOn_ = true; }
  void PassOutputOn() { passesOutputOn_ = true; }
  // The workstation will end with this on standard error and a non-zero status.
  void SetFailure(std::string text) { failure_ = std::move(text); }

  // Ends the program at once.
  [[noreturn]] static void Leave() { throw ProgramExit{}; }

  // For the workstation, once the program has ended. Gives the name of the next one.
  std::string HandOver();
  const std::string& Failure() const { return failure_; }

  // Lets go of the report output without finishing it.
  void DropOutput();

 private:
  // Carries a failure out of a unit, so that it is dealt with after the rollback. Resolve says
  // whether to run the unit again.
  struct Interruption {
    std::function<bool(int& retryCount)> Resolve;
  };

  static bool IsAccepted(Status status) {
    return status == Status::Ok || status == Status::KeyNotFound ||
           status == Status::DuplicateKey || status == Status::NoCurrentRecord ||
           status == Status::EndOfFile || status == Status::KeyNotModifiable;
  }

  bool InUnit() const { return runtime_.Records().Transaction() == TransactionKind::Unit; }
  FileSlot& ClaimSlot(Slot slot, std::string_view fileName);
  FileError Describe(const RecordManagerCall& call, Status status, std::string_view detail = {});
  bool ScreenCallStatus(const RecordManagerCall& call, Status status, int& retryCount);
  bool HandleStatus(const FileError& error, int& retryCount);
  bool WaitForLock(int& retryCount);
  void HandleLockStatus(int& retryCount);
  void HandleRunError(const RunError& error);
  void ShowUpdateConflict();
  [[noreturn]] void Fail(const FileError& error);
  [[noreturn]] void EndAfterLostServer();

  Runtime& runtime_;
  CommonBlock& common_;
  std::span<const Program> programs_;
  DataPaths paths_;
  std::string programName_;
  std::string programTitle_;
  std::string returnProgram_{MenuProgram};
  std::string failure_;
  Retry retry_ = Retry::Offered;
  bool transferFlag_ = false;
  bool passesFilesOn_ = false;
  bool passesOutputOn_ = false;
};

}  // namespace podesk

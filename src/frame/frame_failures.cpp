// The part of Frame that screens statuses, runs units of work and reports errors.

#include <cassert>
#include <cerrno>

#include "frame/frame.h"

namespace podesk {

// A unit inside another just runs its body. Its true says only that the body came to its end, as
// the commit is still up to the outermost unit, and an interruption passes through to that one and
// undoes the whole.
bool Frame::RunUnit(const std::function<void()>& body) {
  if (InUnit()) {
    body();
    return true;
  }
  // Turns a failed begin or commit into an interruption, so it takes the same path as a failure in
  // the body.
  const auto insist = [&](Operation operation, Status status) {
    if (status == Status::Ok) return;
    const FileError error = Describe({.Action = operation}, status);
    throw Interruption{[this, error](int& retryCount) { return HandleStatus(error, retryCount); }};
  };
  // The count lives outside the loop, so refused locks add up over the reruns of the body.
  for (int retryCount = 0;;) {
    try {
      // Leaving the try block destroys this object before the handler below runs. Any wait for the
      // user therefore happens with the transaction already gone.
      ScopedTransaction unit(runtime_.Records(), TransactionKind::Unit);
      insist(Operation::BeginTransaction, unit.Begun());
      body();
      insist(Operation::EndTransaction, unit.Commit());
      return true;
    } catch (const Interruption& interruption) {
      // Resolve can also end the program: ProgramExit is not caught here and passes on to the
      // caller.
      if (!interruption.Resolve(retryCount)) return false;
    }
  }
}

void Frame::RaiseConflict() {
  // Outside a unit nothing would catch the interruption.
  assert(InUnit());
  throw Interruption{[this](int&) {
    ShowUpdateConflict();
    return false;
  }};
}

void Frame::AbandonUnit() {
  assert(InUnit());
  throw Interruption{[](int&) { return false; }};
}

void Frame::ReadSnapshot(const std::function<void()>& body) {
  std::optional<ScopedTransaction> snapshot;
  // Inside a unit or another snapshot the body reads in the transaction that is already running.
  if (!runtime_.Records().Transaction()) {
    static_cast<void>(CallRecordManager({.Action = Operation::BeginTransaction}, [&] {
      // When the call is issued again, the new transaction replaces the one that failed to begin.
      return snapshot.emplace(runtime_.Records(), TransactionKind::Snapshot).Begun();
    }));
  }
  body();
  // A rollback would also take back the current records.
  if (snapshot) static_cast<void>(snapshot->Commit());
}

void Frame::HandleRunError(const RunError& error) {
  // The error is captured by value, because inside a unit this runs only after the failing step
  // and its locals are gone. Returning true means another try; the retry count plays no part, as
  // the user decides each time.
  const auto askOrLeave = [this, error](int&) {
    if (!ShowRunTimeError(runtime_, error, programName_, programTitle_, retry_)) Leave();
    return true;
  };
  if (InUnit()) throw Interruption{askOrLeave};
  int unused = 0;
  askOrLeave(unused);
}

void Frame::FailWithRunError(const RunError& error) {
  // Comes before the window, so that no transaction stays open while the user reads it.
  runtime_.Records().Rollback();
  ShowRunTimeError(runtime_, error, programName_, programTitle_, Retry::NotOffered);
  Leave();
}

void Frame::ReportFatalRecordError(const RecordManagerCall& call, Status status,
                                   std::string_view detail) {
  Fail(Describe(call, status, detail));
}

// Copies the texts out of the call, whose key buffer is only a view that may not outlive the body
// of a unit. Slot::None reads entry 0, which exists because the table has one entry more than
// MaxFileSlots.
FileError Frame::Describe(const RecordManagerCall& call, Status status, std::string_view detail) {
  return {.Slot = static_cast<int>(call.FileSlot),
          .FileName = Entry(call.FileSlot).SlotFileName,
          .OperationNumber = static_cast<int>(call.Action) + static_cast<int>(call.Locking),
          .KeyNumber = call.KeyNumber,
          .KeyBuffer = std::string(call.KeyBuffer),
          .Outcome = status,
          .Detail = std::string(detail)};
}

// True when the call is to be issued again.
bool Frame::ScreenCallStatus(const RecordManagerCall& call, Status status, int& retryCount) {
  const FileError error = Describe(call, status);
  if (InUnit()) {
    // Counts on the unit's own counter, since the whole body is repeated and not just this call.
    throw Interruption{
        [this, error](int& unitRetries) { return HandleStatus(error, unitRetries); }};
  }
  // After the silent retries the caller gets the refused status back instead of the user being
  // asked. This holds only outside a unit, as the branch above comes first.
  if (call.ReturnsRefusedLock && IsRefusedLock(status)) return WaitForLock(retryCount);
  return HandleStatus(error, retryCount);
}

// True asks for another run of the call or unit. False ends the matter: the call gives its status
// to the caller, and the unit gives false.
bool Frame::HandleStatus(const FileError& error, int& retryCount) {
  switch (error.Outcome) {
    case Status::Conflict: ShowUpdateConflict(); return false;
    // Run again at once, without a pause and without counting.
    case Status::Deadlock: return true;
    case Status::RecordLocked:
    case Status::FileLocked: HandleLockStatus(retryCount); return true;
    case Status::DiskFull:  // Worth another try, with all that the user has entered, once there is
                            // room.
      HandleRunError(
          {ENOSPC, std::string(FileStatusText(error.Outcome)), std::source_location::current()});
      return true;
    case Status::ServerLost: EndAfterLostServer();
    default: Fail(error);
  }
}

// False when the silent retries are used up.
bool Frame::WaitForLock(int& retryCount) {
  runtime_.Pause(common_.LockDelayCount);
  // With a limit of 3, the first three refusals give true and the fourth gives false.
  return ++retryCount <= common_.LockRetryLimit;
}

void Frame::HandleLockStatus(int& retryCount) {
  if (WaitForLock(retryCount)) return;
  const SavedScreen saved(Display());
  ShowMessageLine(Join("LOCK ACTIVE", Blanks(33), "<Enter>=Retry,   <Esc>=Abort/Exit"));
  runtime_.SoundAttentionTone();
  for (Key key = runtime_.WaitForKey(); key != Key::Enter; key = runtime_.ReadKey()) {
    if (key == Key::Esc) Leave();
  }
  // Grants a full new round of silent retries. Otherwise the very next refusal would ask the user
  // again.
  retryCount = 0;
}

void Frame::ShowUpdateConflict() {
  WaitAtMessage(Join("UPDATE CONFLICT - Must Re-Inquire & Update", Blanks(19), "<Enter>=Continue"));
}

void Frame::Fail(const FileError& error) {
  runtime_.Records().Rollback();
  ShowFileError(runtime_, error, programTitle_.empty() ? programName_ : programTitle_);
  // The program to return to is the menu by default, so a failing menu would only be started
  // again. The failure text makes the workstation end instead.
  if (programName_ == MenuProgram) {
    SetFailure(Join("file error ", std::to_string(static_cast<int>(error.Outcome)), " (",
                    FileStatusText(error.Outcome), ") on ", error.FileName,
                    "; check the data root, or restore it from a backup"));
  }
  Leave();
}

void Frame::EndAfterLostServer() {
  runtime_.Records().Rollback();
  OpenStatusWindow("Server no longer active");
  ShowMessageLine("<Esc>=Return to Dos");
  runtime_.SoundAttentionTone();
  WaitUntilKey(runtime_, Key::Esc);
  throw ProgramExit{"the database server is no longer active; start podesk again once it is back"};
}

}  // namespace podesk

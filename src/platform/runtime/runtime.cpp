/*
 * Ties the terminal, screen, records, disk and printers together for the running program. Programs
 * draw on the screen object, and the key and pause calls bring it to the terminal. Keys pass
 * through ReadKey, which handles hang-ups, unknown keys and hot keys itself, whereas PollKey
 * handles only the hang-up.
 */
#include "platform/runtime/runtime.h"

#include <cassert>

#include "platform/disk/child_process.h"
#include "platform/runtime/text.h"

namespace podesk {
namespace {

// The text is not empty, so this exit stops the whole workstation and not just the program.
[[noreturn]] void EndAfterHangUp() { throw ProgramExit{"the terminal was closed"}; }

}  // namespace

// Members are built in the order of their declaration. The machine and settings are moved in
// first, so later members must read the members and not the emptied parameters, and the palette
// needs the finished area.
Runtime::Runtime(Machine machine, Settings settings, std::chrono::year_month_day processingDate,
                 Viewer viewer)
    : machine_(std::move(machine)),
      settings_(std::move(settings)),
      area_(settings_, processingDate),
      palette_(area_),
      records_(machine_.Database),
      disk_(machine_.Root),
      printers_(machine_.Root, settings_.PrinterPorts),
      viewer_(std::move(viewer)) {
  screen_.Clear(palette_.Normal);
}

Key Runtime::ReadKey() {
  // The user may take any time to answer, and a unit of work must not stay open meanwhile.
  assert(records_.Transaction() != TransactionKind::Unit);
  while (true) {
    const Key key = machine_.Terminal.ReadKey(screen_);
    if (key == Key::HangUp) EndAfterHangUp();
    // A key without a code, such as a character that the code page lacks, is dropped aloud.
    if (key == Key::Unknown) {
      SoundAttentionTone();
    } else if (key == Key::Tab || key == Key::ShiftTab) {
      // The caller never sees these two keys; the loop goes on to wait for the next one.
      ShowHotKeyFile(key);
    } else {
      return key;
    }
  }
}

Key Runtime::WaitForKey() {
  ResetKeyInput();
  return ReadKey();
}

std::optional<Key> Runtime::PollKey() {
  // Comes before the poll, so progress appears even when no key was typed.
  ShowProgress();
  const auto key = machine_.Terminal.PollKey();
  if (key == Key::HangUp) EndAfterHangUp();
  return key;
}

void Runtime::Pause(std::chrono::milliseconds time) {
  machine_.Terminal.Show(screen_);
  machine_.Time.Sleep(time);
}

std::string Runtime::TimeOfDay() const {
  const auto now = machine_.Time.LocalTime();
  // Subtracting the start of the day leaves the time since midnight.
  const std::chrono::hh_mm_ss time(now - floor<std::chrono::days>(now));
  return Join(TwoDigits(time.hours().count()), ':', TwoDigits(time.minutes().count()), ':',
              TwoDigits(time.seconds().count()));
}

bool Runtime::RunChildProgram(std::string_view command) {
  std::vector<std::string> arguments;
  for (const std::string_view word : Split(command, ' ')) {
    // Several blanks in a row give empty words, which must not become arguments.
    if (!word.empty()) arguments.emplace_back(word);
  }
  if (arguments.empty()) return true;
  // The viewer runs inside this process, so it is checked before the disk is searched and the
  // terminal is not suspended.
  if (arguments[0] == ViewerName) {
    View(arguments.size() > 1 ? arguments[1] : "");
    return true;
  }
  const auto program = disk_.FindProgram(arguments[0]);
  if (!program) return false;
  arguments[0] = *program;
  // The child uses the terminal itself, so this console must let go of it first and take it back
  // afterwards.
  machine_.Terminal.Suspend();
  RunChildProcess(arguments, std::nullopt, machine_.Root);  // The user has seen how it went.
  machine_.Terminal.Resume();
  return true;
}

void Runtime::ShowHotKeyFile(Key key) {
  const auto file = hotKeyFiles_.find(key);
  // The flag keeps a hot key pressed inside the viewer from opening a second one on top. The
  // lookup must precede the file check, which uses its result.
  if (showingHotKeyFile_ || file == hotKeyFiles_.end() || !disk_.FileExists(file->second)) {
    SoundRejectTone();
    return;
  }
  showingHotKeyFile_ = true;
  View(file->second);
  showingHotKeyFile_ = false;
}

void Runtime::View(std::string_view path) {
  // Held as a local across the call, so it outlasts everything the viewer draws.
  const SavedScreen saved(screen_);
  viewer_(*this, path);
}

}  // namespace podesk

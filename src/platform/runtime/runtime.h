#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/disk/clock.h"
#include "platform/disk/disk.h"
#include "platform/disk/printers.h"
#include "platform/disk/station.h"
#include "platform/runtime/palette.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/shared_area.h"
#include "platform/store/record_manager.h"
#include "platform/terminal/console.h"

namespace podesk {

// Thrown by the exits that never return. It unwinds to the program runner, and destructors close
// what the program opened.
struct ProgramExit {
  // Not empty when the whole workstation must stop: why, in words for standard error.
  std::string Failure;
};

// Everything outside the process that a workstation touches. Tests put their own in its place.
struct Machine {
  Console& Terminal;
  Store& Database;
  Clock& Time;
  const Station& User;
  std::filesystem::path Root;
};

// Long enough to read a message.
inline constexpr std::chrono::milliseconds MessagePause{1200};

// The services that every program runs on. They last from one program to the next.
class Runtime {
 public:
  // Shows a plain file, given by its drive-and-backslash path, until the user has seen enough.
  using Viewer = std::function<void(Runtime&, std::string_view path)>;
  static constexpr std::string_view ViewerName = "UTBROWSE";

  Runtime(Machine machine, Settings settings, std::chrono::year_month_day processingDate,
          Viewer viewer);

  Screen& Display() { return screen_; }
  const Palette& Colours() const { return palette_; }
  SharedProgramArea& Area() { return area_; }
  const SharedProgramArea& Area() const { return area_; }
  RecordManager& Records() { return records_; }
  const Disk& Files() const { return disk_; }
  Printers& PrinterPorts() { return printers_; }
  const Settings& Installation() const { return settings_; }

  // The suite's directories lie at the top of the data root's drive.
  static std::string GetDataPath() { return std::string(HomeDrive); }
  const std::string& GetUtilityDirectory() const { return machine_.User.UtilityDirectory(); }
  const std::string& GetWorkDirectory() const { return machine_.User.WorkDirectory(); }

  // Shows the screen and waits for a key. Hot keys and keys without a code are dealt with here.
  // Throws ProgramExit when the terminal is gone. Never to be called inside a unit of work.
  Key ReadKey();
  // As ReadKey, for prompts: keys typed before the call do not count.
  Key WaitForKey();
  // For long work: keeps the terminal up to date and gives a key that was typed ahead.
  std::optional<Key> PollKey();
  void ResetKeyInput() { machine_.Terminal.FlushTypeAhead(); }

  // Lets the user see what long work has drawn so far.
  void ShowProgress() { machine_.Terminal.ShowProgress(screen_); }
  // Shows the screen as it is for that long.
  void Pause(std::chrono::milliseconds time);
  void SoundAttentionTone() { machine_.Terminal.Sound(Tone::Attention); }
  void SoundRejectTone() { machine_.Terminal.Sound(Tone::Reject); }

  // HH:MM:SS.
  std::string TimeOfDay() const;

  // From now on the key shows that file in the viewer, or sounds the tone while there is none.
  void RegisterHotKeyFile(Key key, std::string path) { hotKeyFiles_[key] = std::move(path); }

  // Runs a program name followed by its arguments, and puts the screen back. The program is the
  // viewer or an executable in the program folder, which starts in the data root; false when it is
  // neither. An empty command runs nothing, and no command goes through a shell.
  bool RunChildProgram(std::string_view command);

 private:
  void ShowHotKeyFile(Key key);
  void View(std::string_view path);

  Machine machine_;
  Settings settings_;
  SharedProgramArea area_;
  Palette palette_;
  Screen screen_;
  RecordManager records_;
  Disk disk_;
  Printers printers_;
  Viewer viewer_;
  std::map<Key, std::string> hotKeyFiles_;
  bool showingHotKeyFile_ = false;
};

}  // namespace podesk

/*
 * Runs the program under test in a detached tmux session, types at it and reads its screen through
 * tmux commands. The constructor starts a server on a socket in the Terminal's own folder; Press,
 * Text, Resize and the destructor then each send it one command through Tmux, which returns what
 * tmux printed. Signal goes round tmux, with the process id that ShellScript has left in the
 * folder. Await does the waiting for Shows and StopsShowing by reading the screen over and over;
 * the other methods look or act once.
 */
#include "support/terminal.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <thread>

#include "platform/disk/child_process.h"
#include "platform/runtime/text.h"
#include "platform/terminal/glyphs.h"
#include "support/keys.h"

namespace podesk::test {
namespace {

using namespace std::chrono_literals;

// Only a wait that fails takes this long, so a generous limit costs a passing test nothing.
constexpr auto Patience = 30s;

// $0 is the file for the process id, and the arguments are the command.
constexpr const char* ShellScript = R"sh(
  modes=$(stty -g)
  sh -c 'echo $$ >"$0"; exec "$@"' "$0" "$@"
  status=$?
  if [ "$(stty -g)" = "$modes" ]; then modes=kept; else modes=changed; fi
  echo "exit status $status, modes $modes"
  exec cat)sh";

// The build puts all executables side by side.
std::filesystem::path ProgramPath() {
  // /proc/self/exe is the running test, so the path does not depend on the working directory.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("podesk");
}

// A lone semicolon would end the tmux command, hence its escaped entry in the table.
std::string TmuxKeyName(Key key) {
  static const std::map<Key, std::string> names = {{Key::Enter, "Enter"},
                                                   {Key::Esc, "Escape"},
                                                   {Key::Backspace, "BSpace"},
                                                   {Key::Tab, "Tab"},
                                                   {Key::ShiftTab, "BTab"},
                                                   {Key::Up, "Up"},
                                                   {Key::Down, "Down"},
                                                   {Key::Left, "Left"},
                                                   {Key::Right, "Right"},
                                                   {Key::Home, "Home"},
                                                   {Key::End, "End"},
                                                   {Key::PgUp, "PPage"},
                                                   {Key::PgDn, "NPage"},
                                                   {Key::Ins, "IC"},
                                                   {Key::Del, "DC"},
                                                   {Key::CtrlLeft, "C-Left"},
                                                   {Key::CtrlRight, "C-Right"},
                                                   {Key::CtrlHome, "C-Home"},
                                                   {Key::CtrlPgUp, "C-PPage"},
                                                   {Key::CtrlDown, "C-Down"},
                                                   {Key::AltEnter, "M-Enter"},
                                                   {Key::AltF11, "M-F11"},
                                                   {CharacterKey(';'), "\\;"}};
  if (names.contains(key)) return names.at(key);
  if (const auto character = TypedCharacter(key)) return GlyphsToUtf8(std::string(1, *character));
  if (const auto letter = TranslateAltKey(key)) {
    // Alt-A becomes M-a, since tmux sends the letter in the case it is written in.
    return Join("M-", static_cast<char>(std::tolower(*letter)));
  }
  // Takes the codes of the function keys to be consecutive: a key 9 above F1 is F10.
  return "F" + std::to_string(KeyCode(key) - KeyCode(Key::F1) + 1);
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

void Append(std::vector<std::string>& words, const std::vector<std::string>& more) {
  words.insert(words.end(), more.begin(), more.end());
}

}  // namespace

Terminal::Terminal(const std::filesystem::path& root, const TerminalOptions& options) {
  std::vector<std::string> command = {"new-session", "-d"};
  Append(command, {"-x", std::to_string(options.Columns), "-y", std::to_string(options.Rows)});
  Append(command, {"sh", "-c", ShellScript, folder_.Path() / "pid"});
  // LC_ALL and LC_CTYPE would override LANG, so they are unset; the caller's variables come later
  // and replace LANG where they name it.
  Append(command, {"env", "-u", "LC_ALL", "-u", "LC_CTYPE", "LANG=C.UTF-8"});
  Append(command, options.Environment);
  Append(command, {ProgramPath(), "--root", root});
  Append(command, options.Arguments);
  Tmux(command);
}

// Runs before folder_ is removed, so the socket is still there.
Terminal::~Terminal() { Tmux({"kill-server"}); }

Terminal& Terminal::Press(std::string_view keys) {
  std::vector<std::string> command = {"send-keys", "--"};
  for (const Key key : ParseKeys(keys)) command.push_back(TmuxKeyName(key));
  Tmux(command);
  return *this;
}

std::string Terminal::Text() { return Tmux({"capture-pane", "-p"}); }

std::string Terminal::Line(int row) { return std::string(Split(Text(), '\n').at(row - 1)); }

bool Terminal::IsOnShellScreen() {
  // Reads as: alternate screen off, cursor on. The newline is the one tmux ends its output with.
  return Tmux({"display-message", "-p", "#{alternate_on} #{cursor_flag}"}) == "0 1\n";
}

void Terminal::Resize(int columns, int rows) {
  Tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

// The inner sh of ShellScript writes its id and then becomes the program through exec, so the id
// stays right. While the file is missing or empty, stoi throws.
void Terminal::Signal(int signal) { kill(std::stoi(Contents(folder_.Path() / "pid")), signal); }

testing::AssertionResult Terminal::Await(std::string_view text, bool shown) {
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while ((Text().find(text) != std::string::npos) != shown) {
    if (std::chrono::steady_clock::now() > deadline) {
      return testing::AssertionFailure() << "the screen stayed:\n" << Text();
    }
    std::this_thread::sleep_for(20ms);
  }
  return testing::AssertionSuccess();
}

std::string Terminal::Tmux(const std::vector<std::string>& arguments) {
  const std::filesystem::path output = folder_.Path() / "output";
  std::vector<std::string> command = {"sh", "-c", R"(exec "$@" >"$0" </dev/null)", output};
  // The empty configuration keeps the user's own tmux settings out.
  Append(command, {"tmux", "-u", "-f", "/dev/null", "-S", folder_.Path() / "socket"});
  Append(command, arguments);
  if (const std::error_code error = RunChildProcess(command)) {
    ADD_FAILURE() << "tmux " << arguments.front() << ": " << error.message();
  }
  return Contents(output);
}

}  // namespace podesk::test

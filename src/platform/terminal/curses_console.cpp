/*
 * Shows a Screen through curses and reads the keys from standard input by itself. Drawing compares
 * the screen with shown_, a copy of what the curses window holds, and redraws only the cells that
 * differ, so whatever wipes the window must also reset shown_. Keys go from poll and read into a
 * decoder that splits the bytes into keys. The terminal's size is asked for before each drawing,
 * and a terminal that is too small gets a notice in place of the screen. Once the input has ended,
 * each request for a key gives HangUp.
 */
#include "platform/terminal/curses_console.h"

#include <langinfo.h>
#include <linux/keyboard.h>
#include <linux/tiocl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/terminal/glyphs.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_rescue.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace podesk {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr auto ProgressInterval = 34ms;
constexpr auto Forever = -1ms;
// A terminal sends a key's bytes in one piece, so an Esc that stays alone this long is the key.
constexpr auto EscapePatience = 5ms;
constexpr auto SequencePatience = 150ms;
constexpr int RuleRow = 24;  // Left out on a terminal of 24 rows.

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool ChooseUnicodeLocale() {
  const auto isUnicode = [] { return std::string_view(nl_langinfo(CODESET)) == "UTF-8"; };
  std::setlocale(LC_CTYPE, "");
  // tmux and the Linux console read UTF-8 whatever the locale says.
  const std::string_view terminal = Environment("TERM");
  if (!isUnicode() && (!Environment("TMUX").empty() || terminal.starts_with("tmux") ||
                       terminal.starts_with("linux"))) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  return isUnicode();
}

// The nearest picture that a terminal without Unicode has.
chtype PlainPicture(char glyph) {
  // Built on every call, because the ACS values come from a table that curses fills when it opens
  // the terminal.
  const std::pair<std::u32string_view, chtype> pictures[] = {{U"│║", ACS_VLINE},
                                                             {U"─═", ACS_HLINE},
                                                             {U"┌╔╒╓", ACS_ULCORNER},
                                                             {U"┐╗╕╖", ACS_URCORNER},
                                                             {U"└╚╘╙", ACS_LLCORNER},
                                                             {U"┘╝╛╜", ACS_LRCORNER},
                                                             {U"├╠╞╟", ACS_LTEE},
                                                             {U"┤╣╡╢", ACS_RTEE},
                                                             {U"┬╦╤╥", ACS_TTEE},
                                                             {U"┴╩╧╨", ACS_BTEE},
                                                             {U"┼╬╪╫", ACS_PLUS},
                                                             {U"░▒▓█", ACS_CKBOARD},
                                                             {U"►→", '>'},
                                                             {U"◄←", '<'},
                                                             {U"↑▲", '^'},
                                                             {U"↓▼", 'v'},
                                                             {U"↕", '|'},
                                                             {U"↔", '-'}};
  const char32_t picture = GlyphToUnicode(glyph);
  if (picture < 128) return picture;
  for (const auto& [group, plain] : pictures) {
    if (group.find(picture) != std::u32string_view::npos) return plain;
  }
  return '?';
}

// Grey on black comes out as pair 0, which curses keeps for just that.
short PairNumber(int foreground, int background) {
  // Gives 0 to 63. Yellow 14 on blue 1 is 1 * 8 + 7 - 6 = 9; the % 8 drops the brightness, which
  // DrawCell shows as bold.
  return static_cast<short>(background % 8 * 8 + 7 - foreground % 8);
}

void DefineColourPairs() {
  // Indexed by the screen's colour numbers, in which 1 is blue and 4 is red; curses has these two
  // the other way round.
  constexpr short Curses[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  start_color();
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 8; ++foreground) {
      init_pair(PairNumber(foreground, background), Curses[foreground], Curses[background]);
    }
  }
}

// Needs the terminal description that newterm loads. A capability that the terminal lacks comes
// out empty.
std::string Capability(const char* name) {
  const char* text = tigetstr(name);
  return text != nullptr ? text : "";
}

// What leaves the full screen. A terminal without a second screen to go back to is cleared.
std::string FarewellText() {
  const std::string leave = Capability("rmcup");
  std::string text =
      Capability("sgr0") + Capability("cnorm") + (leave.empty() ? Capability("clear") : leave);
  // Delays, such as the VT100's "$<2>", are meant for curses and would show as text.
  for (std::size_t start = 0; (start = text.find("$<")) != std::string::npos;) {
    // For "$<2>" this erases four characters. Without a closing '>' the rest of the text goes.
    text.erase(start, std::min(text.find('>', start), text.size()) - start + 1);
  }
  return text;
}

// The Linux console sends the same bytes with and without Ctrl, but says which keys are down.
bool CtrlHeldOnLinuxConsole() {
  // The byte carries the request in and the key state out. On other terminals the ioctl fails, and
  // Ctrl counts as not held.
  char request = TIOCL_GETSHIFTSTATE;
  return ioctl(STDIN_FILENO, TIOCLINUX, &request) == 0 && (request & (1 << KG_CTRL)) != 0;
}

class CursesConsole final : public Console {
 public:
  CursesConsole() : unicode_(ChooseUnicodeLocale()), terminal_(newterm(nullptr, stdout, stdin)) {
    if (terminal_ == nullptr || Capability("cup").empty()) {
      if (terminal_ != nullptr) Close();
      throw std::runtime_error("the terminal type \"" + std::string(Environment("TERM")) +
                               "\" cannot show a full screen; set TERM, for example to xterm");
    }
    TerminalRescue::SetFarewell(FarewellText());
    // Ctrl-C and the like arrive as bytes and raise no signal.
    raw();
    noecho();
    // Enter arrives as a carriage return and is not turned into a newline.
    nonl();
    typeahead(-1);  // Keys are read here, not by curses, which must not cut a refresh short.
    if (has_colors()) DefineColourPairs();
  }

  ~CursesConsole() override { Close(); }

  void Show(const Screen& screen) override {
    // Comes first because it brings LINES and COLS up to date, on which the choice below and the
    // line numbers depend.
    FollowResize();
    if (TooSmall()) {
      DrawSizeNotice();
    } else {
      Draw(screen);
    }
    refresh();
    quietUntil_ = steady_clock::now() + ProgressInterval;
  }

  void ShowProgress(const Screen& screen) override {
    if (steady_clock::now() >= quietUntil_) Show(screen);
  }

  Key ReadKey(const Screen& screen) override {
    std::optional<Key> key;
    // Keys typed at a screen that the user cannot see are not acted on.
    while (!key || (TooSmall() && key != Key::HangUp)) {
      // A signal ends the wait without a key, and the next turn then draws at the new size. HangUp
      // has to end the loop even on a small terminal, since NextKey would give it again at once,
      // for ever.
      Show(screen);
      key = NextKey(Forever);
    }
    quietUntil_ = steady_clock::now() + ProgressInterval;
    return *key;
  }

  std::optional<Key> PollKey() override { return NextKey(0ms); }

  void FlushTypeAhead() override {
    tcflush(STDIN_FILENO, TCIFLUSH);
    // The decoder may still hold bytes that were already read, which tcflush does not reach.
    decoder_.Clear();
  }

  void Sound(Tone /*tone*/) override { beep(); }

  void Suspend() override { LeaveFullScreen(); }

  void Resume() override {
    shown_.reset();
    // The child may have written on the terminal, so curses must repaint all of it and not just
    // what differs from its own picture.
    clearok(curscr, true);
    refresh();
  }

 private:
  static void LeaveFullScreen() {
    endwin();
    // endwin has sent rmcup where the terminal has one; otherwise the screen is cleared here.
    if (!Capability("rmcup").empty()) return;
    std::fputs(FarewellText().c_str(), stdout);
    std::fflush(stdout);
  }

  void Close() {
    LeaveFullScreen();
    delscreen(terminal_);
  }

  static bool TooSmall() { return COLS < Screen::Columns || LINES < Screen::Rows - 1; }

  static std::optional<int> TerminalLine(int row) {
    if (LINES >= Screen::Rows || row < RuleRow) return row - 1;
    return row == RuleRow ? std::nullopt : std::optional(row - 2);
  }

  void FollowResize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return;
    if (size.ws_row == LINES && size.ws_col == COLS) return;
    resize_term(size.ws_row, size.ws_col);
    clear();
    shown_.reset();
  }

  void DrawSizeNotice() {
    attrset(A_NORMAL);
    erase();
    mvaddstr(0, 0, "Please enlarge the terminal to 80 x 25.");
    shown_.reset();
  }

  void Draw(const Screen& screen) {
    for (int row = 1; row <= Screen::Rows; ++row) {
      const auto line = TerminalLine(row);
      for (int column = 1; line && column <= Screen::Columns; ++column) {
        const Cell cell = screen.At(row, column);
        if (!shown_ || shown_->At(row, column) != cell) DrawCell(*line, column - 1, cell);
      }
    }
    const auto cursor = screen.Cursor();
    curs_set(cursor ? 1 : 0);
    if (cursor) move(TerminalLine(cursor->Row).value_or(RuleRow - 1), cursor->Column - 1);
    shown_ = screen;
  }

  void DrawCell(int line, int column, Cell cell) const {
    const auto [foreground, background] = cell.Colours;
    attr_t attributes = foreground >= 8 ? A_BOLD : A_NORMAL;
    // Without colours, a background number above that of the foreground counts as inverse: 0 on 7
    // is reversed, 7 on 1 is not.
    if (!has_colors() && background % 8 > foreground % 8) attributes |= A_REVERSE;
    attr_set(attributes, has_colors() ? PairNumber(foreground, background) : 0, nullptr);
    if (unicode_) {
      const auto picture = static_cast<wchar_t>(GlyphToUnicode(cell.Character));
      mvaddnwstr(line, column, &picture, 1);
    } else {
      mvaddch(line, column, PlainPicture(cell.Character));
    }
  }

  // Gives nothing when the time is up, or when a signal such as a resize ends the wait.
  std::optional<Key> NextKey(milliseconds wait) {
    while (!hungUp_) {
      if (const auto key = decoder_.Next()) return AddModifiers(*key);
      const std::string_view unfinished = decoder_.Unfinished();
      // The start of a sequence sets the wait whatever the caller asked for: 5 ms after a lone
      // Esc, 150 ms after more. When nothing follows in time, the decoder settles what it has.
      if (!unfinished.empty()) wait = unfinished == "\x1B" ? EscapePatience : SequencePatience;
      if (!ReadBytes(wait)) return decoder_.Finish();
    }
    return Key::HangUp;
  }

  static Key AddModifiers(Key key) {
    return WithCtrl(key) != Key::Unknown && CtrlHeldOnLinuxConsole() ? WithCtrl(key) : key;
  }

  bool ReadBytes(milliseconds wait) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    if (poll(&input, 1, static_cast<int>(wait.count())) <= 0) return false;
    char bytes[256];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) decoder_.Feed({bytes, static_cast<std::size_t>(count)});
    // A count of 0 is the end of the input. EINTR and EAGAIN pass, and NextKey then tries again.
    hungUp_ = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
    return true;
  }

  // Members are set up in this order, and it matters: the rescue comes before curses changes the
  // terminal, and the locale before newterm, because curses goes by the locale that it finds.
  TerminalRescue rescue_;
  bool unicode_;
  SCREEN* terminal_;
  KeyDecoder decoder_;
  std::optional<Screen> shown_;
  steady_clock::time_point quietUntil_ = steady_clock::now() + ProgressInterval;
  bool hungUp_ = false;
};

}  // namespace

std::unique_ptr<Console> OpenCursesConsole() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error("standard input or output is not a terminal; start podesk in one");
  }
  return std::make_unique<CursesConsole>();
}

}  // namespace podesk

/*
 * Shows a text file page by page. Run draws the screen, reads a key, lets Move change the position
 * and draws again, until Esc. The position is a byte offset from which TextFile finds the
 * neighbouring lines; a line number is carried along only while it is known. Each drawing reads
 * the file again, so changes to it show up and a position behind the last page is pulled back.
 */
#include "suite/viewer.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/prompts.h"
#include "platform/runtime/text.h"
#include "platform/terminal/glyphs.h"
#include "suite/text_file.h"

namespace podesk::suite {
namespace {

constexpr int TitleRow = 1, FirstRow = 2, RuleRow = 24;
constexpr int PageRows = RuleRow - FirstRow;
constexpr int SidewaysStep = 26;  // Two steps show the rest of 132 columns.

class Viewer {
 public:
  // failure_ is filled by opening file_, so file_ must stay declared before it.
  Viewer(Runtime& runtime, std::string_view path)
      : runtime_(runtime), path_(path), failure_(file_.Open(runtime.Files().HostPath(path))) {}

  void Run() {
    Show();
    for (Key key{}; (key = runtime_.ReadKey()) != Key::Esc; Show()) Move(key);
  }

 private:
  void Move(Key key) {
    switch (key) {
      case Key::Up: return ScrollUp(1);
      case Key::PgUp: return ScrollUp(PageRows);
      case Key::Down: return ScrollDown(1);
      case Key::PgDn: return ScrollDown(PageRows);
      // Show sets the line number back to 1 when it finds the offset 0.
      case Key::Home: top_ = left_ = 0; return;
      case Key::End: return JumpTo(LastPage());
      case Key::Left: left_ = std::max(left_ - SidewaysStep, 0); return;
      case Key::Right:
        // On 80 columns with a widest line of 132, the steps are 26, 26 and then 0. A narrower
        // page gives a negative rest, which the clamp makes 0.
        left_ += std::clamp(widest_ - Screen::Columns - left_, 0, SidewaysStep);
        return;
      default: runtime_.SoundRejectTone();
    }
  }

  void ScrollUp(int lines) {
    for (; lines > 0 && top_ > 0; --lines) {
      top_ = file_.LineBefore(top_);
      if (topLine_) --*topLine_;
    }
  }

  void ScrollDown(int lines) {
    // The limit is worked out once per key, as it takes a walk back through a page of lines.
    for (const auto last = LastPage(); lines > 0 && top_ < last; --lines) {
      top_ = file_.LineAt(top_).Next;
      if (topLine_) ++*topLine_;
    }
  }

  void JumpTo(TextFile::Offset top) {
    // Staying in place keeps the line number, so a redraw does not lose it.
    if (top != top_) topLine_.reset();
    top_ = top;
  }

  TextFile::Offset LastPage() const {
    TextFile::Offset top = file_.Size();
    for (int row = 0; row < PageRows; ++row) top = file_.LineBefore(top);
    return top;
  }

  void Show() {
    JumpTo(std::min(top_, LastPage()));  // The file may have shrunk.
    if (top_ == 0) topLine_ = 1;
    Screen& screen = runtime_.Display();
    screen.Clear(runtime_.Colours().Normal);
    // ShowLines has to run first: it measures widest_ and gives the offset that the title needs.
    ShowTitle(ShowLines());
    // After a failed open the size is 0 and the page blank, so this test comes before the one for
    // an empty file.
    if (failure_) {
      ShowStatus(runtime_, "The file cannot be shown: " + failure_.message());
    } else if (file_.Size() == 0) {
      ShowStatus(runtime_, "The file is empty.");
    }
    screen.Fill(RuleRow, 1, Screen::Columns, Glyph::Horizontal, runtime_.Colours().Normal);
    SetMessageLine(runtime_, MessageMode::KeyHelp,
                   Join('<', Glyph::ArrowUp, Glyph::ArrowDown, Glyph::ArrowLeft, Glyph::ArrowRight,
                        ">=Scroll  <PgUp/PgDn>=Page  <Home>=Top  <End>=Bottom  <Esc>=Exit"));
  }

  // Gives the offset behind the last line shown.
  TextFile::Offset ShowLines() {
    widest_ = 0;
    TextFile::Offset offset = top_;
    for (int row = FirstRow; row < RuleRow; ++row) {
      const auto [text, next] = file_.LineAt(offset);
      // With 26 columns scrolled away the text starts at column -25, which puts its 27th character
      // in column 1.
      runtime_.Display().Write(row, 1 - left_, text, runtime_.Colours().Normal);
      widest_ = std::max(widest_, Length(text));
      offset = next;
    }
    return offset;
  }

  void ShowTitle(TextFile::Offset shownUpTo) {
    const TextFile::Offset size = file_.Size();
    const std::string place = Join(
        topLine_ ? Join("Line ", std::to_string(*topLine_)) : "", "  Col ",
        std::to_string(left_ + 1), widest_ > left_ + Screen::Columns ? Glyph::PointRight : ' ',
        AlignRight(shownUpTo >= size ? "End" : std::to_string(100 * shownUpTo / size) + '%', 5),
        ' ');
    runtime_.Display().Write(TitleRow, 1,
                             FitText(' ' + path_, Screen::Columns - Length(place)) + place,
                             runtime_.Colours().Reverse);
  }

  Runtime& runtime_;
  std::string path_;
  TextFile file_;
  std::error_code failure_;
  TextFile::Offset top_ = 0;
  std::optional<std::int64_t> topLine_;  // Unknown after a jump: the lines are never counted.
  int left_ = 0;                         // Columns scrolled out of sight.
  int widest_ = 0;                       // Of the lines on the screen.
};

}  // namespace

void ViewFile(Runtime& runtime, std::string_view path) { Viewer(runtime, path).Run(); }

}  // namespace podesk::suite

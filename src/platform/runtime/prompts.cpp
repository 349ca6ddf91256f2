/*
 * Draws the standard rows, boxes and questions and collects the answers. Drawing only changes the
 * screen object; the user sees it when the runtime next reads a key or shows the screen. EditField
 * is the core of every question: it repeats drawing, reading and applying a key until Enter or
 * Esc, and AskYesNo repeats EditField until the answer is valid.
 */
#include "platform/runtime/prompts.h"

#include <algorithm>

#include "platform/runtime/line_editor.h"
#include "platform/runtime/text.h"
#include "platform/terminal/glyphs.h"

namespace podesk {
namespace {

// Unlike a screen's fields, a prompt's field has nowhere to go on to when it is full, and Left and
// Right are free to move within it.
class PromptField {
 public:
  PromptField(std::string_view offered, int length) : text_(FitText(offered, length)) {}

  const std::string& Text() const { return text_; }
  int Offset() const { return editor_.Offset(); }

  bool Apply(Key key) {
    if (key == Key::Left) key = Key::CtrlLeft;
    if (key == Key::Right) key = Key::CtrlRight;
    // When full, the cursor still stands on the last character, so another one would overwrite it
    // unnoticed. A field of length 1 is exempt: there a new letter simply replaces the old.
    if (full_ && TypedCharacter(key) && text_.size() > 1) return false;
    // Backspace would remove the character before the one just typed. With "ABC" full, Del at the
    // cursor gives "AB" and a blank instead.
    if (full_ && key == Key::Backspace) key = Key::Del;
    const auto outcome = editor_.Apply(key, text_);
    full_ = outcome == LineEditor::Outcome::Filled;
    return outcome != LineEditor::Outcome::NotHandled;
  }

 private:
  LineEditor editor_;
  std::string text_;
  bool full_ = false;
};

}  // namespace

void SetMessageLine(Runtime& runtime, MessageMode mode, std::string_view text) {
  const Palette& colours = runtime.Colours();
  const std::string line = mode == MessageMode::KeyHelp ? CentreInWidth(text, Screen::Columns)
                                                        : FitText(text, Screen::Columns);
  // An empty text takes the normal colours, or a reverse bar would remain.
  runtime.Display().Write(MessageRow, 1, line, text.empty() ? colours.Normal : colours.Reverse);
}

void ShowTitleLine(Runtime& runtime, std::string_view title) {
  Screen& screen = runtime.Display();
  screen.Write(1, 1, CentreInWidth(title, Screen::Columns), runtime.Colours().Reverse);
  screen.Fill(2, 1, Screen::Columns, Glyph::Horizontal, runtime.Colours().Accent);
}

int ShowStatus(Runtime& runtime, std::string_view text, int row) {
  // A text wider than the screen starts in column 1. On 80 columns a text of 10 starts at 35, and
  // the result is 45.
  const int column = std::max((Screen::Columns - Length(text)) / 2, 1);
  runtime.Display().Blank(row, 1, Screen::Columns, runtime.Colours().Normal);
  runtime.Display().Write(row, column, text, runtime.Colours().Normal);
  return column + Length(text);
}

void WindowService(Runtime& runtime, int top, int left, int width, int height) {
  const auto line = [&](int row, char first, char fill, char last) {
    // The max keeps a width below 2 from giving a negative count, which would turn into a huge
    // string size.
    runtime.Display().Write(row, left, Join(first, std::string(std::max(width - 2, 0), fill), last),
                            runtime.Colours().Reverse);
  };
  const int bottom = top + height - 1;
  line(top, Glyph::TopLeft, Glyph::Horizontal, Glyph::TopRight);
  for (int row = top + 1; row < bottom; ++row) line(row, Glyph::Vertical, ' ', Glyph::Vertical);
  line(bottom, Glyph::BottomLeft, Glyph::Horizontal, Glyph::BottomRight);
}

int Prompt::TextColumn() const {
  // The qualified name is needed because the member Length hides the function. Text and field are
  // centred as one: 20 and 10 characters on 80 columns put the text at 25 and the field at 45.
  return Column > 0 ? Column : std::max((Screen::Columns - podesk::Length(Text) - Length) / 2, 1);
}

int Prompt::FieldColumn() const { return TextColumn() + podesk::Length(Text); }

std::optional<std::string> EditField(Runtime& runtime, const Prompt& prompt) {
  Screen& screen = runtime.Display();
  const Palette& colours = runtime.Colours();
  if (!prompt.KeepsRow) screen.Blank(prompt.Row, 1, Screen::Columns, colours.Normal);
  screen.Write(prompt.Row, prompt.TextColumn(), prompt.Text, colours.Normal);

  PromptField field(prompt.Offered, prompt.Length);
  Key key{};
  while (true) {
    screen.Write(prompt.Row, prompt.FieldColumn(), field.Text(), colours.Reverse);
    screen.ShowCursor(prompt.Row, prompt.FieldColumn() + field.Offset());
    key = runtime.ReadKey();
    // Tested before the field sees the key, which would reject both.
    if (key == Key::Enter || key == Key::Esc) break;
    if (!field.Apply(key)) runtime.SoundRejectTone();
  }
  // Drawn once more in normal colours, after Esc as well, to show that the field is closed.
  screen.Write(prompt.Row, prompt.FieldColumn(), field.Text(), colours.Normal);
  screen.HideCursor();
  if (key == Key::Esc) return std::nullopt;
  return std::string(TrimText(field.Text()));
}

bool AskYesNo(Runtime& runtime, const Prompt& prompt) {
  // Done once only, so keys typed after a wrong answer do count for the next try.
  runtime.ResetKeyInput();
  while (true) {
    // Esc becomes an empty answer, which is neither Y nor N, so the question is asked again.
    const std::string answer = UpperCase(EditField(runtime, prompt).value_or(""));
    if (answer == "Y" || answer == "N") return answer == "Y";
    runtime.SoundAttentionTone();
  }
}

void SoundUntilKey(Runtime& runtime, Key key) {
  do {
    // Each round discards typed-ahead keys after the tone, through WaitForKey.
    runtime.SoundAttentionTone();
  } while (runtime.WaitForKey() != key);
}

void WaitUntilKey(Runtime& runtime, Key key) {
  runtime.ResetKeyInput();
  while (runtime.ReadKey() != key) {
  }
}

}  // namespace podesk

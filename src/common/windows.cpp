#include "common/windows.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/prompts.h"
#include "platform/runtime/text.h"
#include "platform/terminal/glyphs.h"

namespace podesk {
namespace {

constexpr int WindowOpen = 2;

void DrawShadow(Runtime& runtime, WindowShape shape, int bottom) {
  Screen& screen = runtime.Display();
  const ColourPair shadow = runtime.Colours().Shadow;
  const int overhang = shape.Left > 1 ? 1 : 0;
  for (int row = shape.Top + 1; row <= bottom; ++row) {
    screen.PaintCells(row, shape.Left - 1, overhang, shadow);
  }
  if (bottom + 1 < MessageRow) {
    screen.PaintCells(bottom + 1, shape.Left - overhang, shape.Width + overhang - 1, shadow);
  }
}

void PrintAtRow(Screen& screen, int& row, int column, std::string_view text, ColourPair colours) {
  screen.Write(row++, column, text, colours);
}

std::optional<ScreenPlace> FindBottomRightCorner(const Screen& screen, int top, int left) {
  const auto holds = [&](int row, int column, char single, char twin) {
    const char character = screen.At(row, column).Character;
    return character == single || character == twin;
  };
  int row = top + 1;
  while (row <= Screen::Rows && !holds(row, left, Glyph::BottomLeft, Glyph::DoubleBottomLeft))
    ++row;
  for (int column = left + 1; column <= Screen::Columns; ++column) {
    if (holds(row, column, Glyph::BottomRight, Glyph::DoubleBottomRight)) {
      return ScreenPlace{row, column};
    }
  }
  return std::nullopt;
}

}  // namespace

void DrawWindow(Runtime& runtime, WindowShape shape, WindowStyle style, std::string_view title,
                ColourPair colours) {
  Screen& screen = runtime.Display();
  const int inner = std::max(shape.Width - 2, 0);
  int row = shape.Top;
  const auto addLine = [&](char first, std::string_view middle, char last) {
    PrintAtRow(screen, row, shape.Left, Join(first, middle, last), colours);
  };
  const std::string rule(inner, Glyph::DoubleHorizontal);
  const auto body = [&](std::string_view text) {
    addLine(Glyph::DoubleVertical, CentreInWidth(text, inner), Glyph::DoubleVertical);
  };
  const auto divider = [&] { addLine(Glyph::DoubleTeeRight, rule, Glyph::DoubleTeeLeft); };

  addLine(Glyph::DoubleTopLeft, rule, Glyph::DoubleTopRight);
  if (!title.empty() && style == WindowStyle::WithTitleLine) {
    body(title);
    divider();
  } else if (!title.empty()) {
    screen.Write(shape.Top, shape.Left + 1, Join(' ', title, ' ').substr(0, inner + 1), colours);
  }
  for (int line = 0; line < shape.BodyLines; ++line) body("");
  if (style == WindowStyle::WithPromptLine) {
    divider();
    body("");
  }
  addLine(Glyph::DoubleBottomLeft, rule, Glyph::DoubleBottomRight);
  DrawShadow(runtime, shape, row - 1);
}

void ShowFramePrompt(Screen& screen, int top, int left, std::string_view prompt) {
  ColourPair colours = screen.GetCellColours(top, left);
  colours.Foreground &= 7;
  colours.Background &= 7;
  if (top == MessageRow && left == 1) {
    screen.Write(top, left, CentreInWidth(ExpandPromptText(prompt), Screen::Columns), colours);
    return;
  }
  const auto corner = FindBottomRightCorner(screen, top, left);
  const int area = corner ? corner->Column - left - 4 : 0;
  if (!corner || area < 1) return;

  screen.Blank(corner->Row - 1, left + 2, area, colours);
  if (prompt.empty()) return;
  std::string text = Join(' ', ExpandPromptText(prompt), ' ');
  int offset = static_cast<int>(std::floor((area - Length(text)) / 2.0)) + 1;
  if (offset < 0) {
    offset = 0;
    text = Join('>', FitText(text, area - 2), '<');
  }
  screen.Write(corner->Row - 1, left + offset + 2, text, colours.Inverted());
}

std::string ExpandPromptText(std::string_view prompt) {
  constexpr std::string_view Letters = "UDLRHV";
  constexpr char Arrows[] = {Glyph::ArrowUp,    Glyph::ArrowDown,      Glyph::ArrowLeft,
                             Glyph::ArrowRight, Glyph::ArrowLeftRight, Glyph::ArrowUpDown};
  std::string text;
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    if (prompt[i] == '|') {
      text += Join(' ', Glyph::Vertical, ' ');
    } else if (prompt[i] != '~') {
      text += prompt[i];
    } else if (++i < prompt.size()) {
      const auto arrow = Letters.find(prompt[i]);
      text += arrow != std::string_view::npos ? Join(Arrows[arrow]) : Join('~', prompt[i]);
    }
  }
  return text;
}

void ShowMessageBox(Runtime& runtime, std::string_view message) {
  if (message.empty()) return;
  const ModalWindow window(runtime);
  auto lines = Split(message, '~');
  lines.pop_back();
  int measure = 30;
  for (const std::string_view line : lines) measure = std::max(measure, Length(line) + 1);
  measure = std::min(measure, Screen::Columns - 4);

  const int count = static_cast<int>(lines.size());
  const WindowShape shape{NearestInteger(14 - (count + 5) / 2.0),
                          NearestInteger(39 - measure / 2.0), count, measure + 3};
  const ColourPair colours = runtime.Colours().Window;
  DrawWindow(runtime, shape, WindowStyle::WithPromptLine, "", colours);
  ShowFramePrompt(runtime.Display(), shape.Top, shape.Left, "Esc=Continue");
  for (int k = 0; k < count; ++k) {
    runtime.Display().Write(shape.Top + 1 + k, shape.Left + 2, FitText(lines[k], measure), colours);
  }
  runtime.ResetKeyInput();
  do {
    runtime.SoundRejectTone();
  } while (runtime.ReadKey() != Key::Esc);
}

ModalWindow::ModalWindow(Runtime& runtime)
    : runtime_(runtime),
      saved_(runtime.Display()),
      previousWord_(runtime.Area().Read(Shared::WindowWord)) {
  runtime_.Area().Write(Shared::WindowWord, WindowOpen);
  runtime_.Display().HideCursor();
}

void ModalWindow::Erase() {
  saved_.RestoreScreen();
  runtime_.Display().HideCursor();
}

}  // namespace podesk

/*
 * Draws error and notice boxes over the current screen and waits for a key. The error functions
 * turn their data into lines of text, and one drawing routine sizes, centres and paints the box
 * for them all. A saved copy of the screen is held across both the drawing and the wait, so it
 * must be taken before the first write.
 */
#include "platform/runtime/error_windows.h"

#include <algorithm>

#include "platform/runtime/prompts.h"
#include "platform/runtime/text.h"

namespace podesk {
namespace {

constexpr std::string_view EscToMenu = "<Esc>=Return to Menu";

void DrawNotice(Runtime& runtime, std::string_view heading, const std::vector<std::string>& lines,
                std::string_view keyHelp) {
  int textWidth = Length(heading);
  for (const std::string& line : lines) textWidth = std::max(textWidth, Length(line));
  // At least 40 columns, and at most what leaves room for a border and a blank on either side.
  textWidth = std::clamp(textWidth, 40, Screen::Columns - 4);
  // Two borders, the heading and the blank row below it make the 4, so three lines give a box of 7
  // rows.
  const int height = static_cast<int>(lines.size()) + 4;
  // On 80 columns a text width of 40 gives 19: the box covers columns 19 to 62, with 18 free on
  // each side.
  const int left = (Screen::Columns - textWidth) / 2 - 1;
  int row = (Screen::Rows - height) / 2 + 1;

  Screen& screen = runtime.Display();
  WindowService(runtime, row, left, textWidth + 4, height);
  screen.Write(++row, left + 2, CentreInWidth(heading, textWidth), runtime.Colours().ReverseAccent);
  ++row;
  for (const std::string& line : lines) {
    screen.Write(++row, left + 2, FitText(line, textWidth), runtime.Colours().Reverse);
  }
  SetMessageLine(runtime, MessageMode::KeyHelp, keyHelp);
  screen.HideCursor();
  runtime.SoundAttentionTone();
}

std::string PlaceText(const std::source_location& place) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
  const std::string_view path = place.file_name();
  return Join(path.substr(path.rfind('/') + 1), ", line ", std::to_string(place.line()));
}

}  // namespace

bool ShowRunTimeError(Runtime& runtime, const RunError& error, std::string_view program,
                      std::string_view title, Retry retry) {
  const SavedScreen saved(runtime.Display());
  DrawNotice(
      runtime, "RUN-TIME ERROR",
      {Join("Error:    ", std::to_string(error.Number), " - ", error.Text),
       Join("Program:  ", program, " - ", title), Join("Place:    ", PlaceText(error.Place))},
      retry == Retry::Offered ? "<Enter>=Retry,   <Esc>=Abort/Exit" : EscToMenu);
  // The wait stands first in the condition so that it also happens when no retry is offered. With
  // a retry offered, every key but Enter counts as giving up.
  return runtime.WaitForKey() == Key::Enter && retry == Retry::Offered;
}

void ShowFileError(Runtime& runtime, const FileError& error, std::string_view title) {
  const std::string status = std::to_string(static_cast<int>(error.Outcome));
  const std::string_view text = error.Detail.empty() ? FileStatusText(error.Outcome) : error.Detail;
  std::vector<std::string> lines = {Join("Status:     ", status, " - ", text),
                                    Join("Program:    ", title)};
  // Slot 0 means that no file is involved, so its line is left out.
  if (error.Slot != 0) {
    lines.push_back(
        Join("File:       ", error.FileName, " (No. ", std::to_string(error.Slot), ")"));
  }
  lines.push_back(Join("Operation:  ", std::to_string(error.OperationNumber)));
  lines.push_back(Join("Key number: ", std::to_string(error.KeyNumber)));
  lines.push_back(Join("Key:        ", TrimText(error.KeyBuffer)));
  ShowNotice(runtime, "FILE ERROR", lines);
}

void ShowNotice(Runtime& runtime, std::string_view heading, const std::vector<std::string>& lines) {
  const SavedScreen saved(runtime.Display());
  DrawNotice(runtime, heading, lines, EscToMenu);
  // Other keys are swallowed here, while the run-time error window closes on the first key.
  WaitUntilKey(runtime, Key::Esc);
}

}  // namespace podesk

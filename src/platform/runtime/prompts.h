#pragma once

// The plain screen of a program that has none of its own: a title line, texts and questions in the
// middle, and the message line at the bottom.

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

namespace podesk {

inline constexpr int StatusRow = 13;
inline constexpr int MessageRow = 25;

enum class MessageMode {
  Message,  // From the left edge.
  KeyHelp,  // Centred.
};

// An empty text clears the line.
void SetMessageLine(Runtime& runtime, MessageMode mode, std::string_view text);
inline void ClearMessageLine(Runtime& runtime) {
  SetMessageLine(runtime, MessageMode::Message, "");
}

// Rows 1 and 2.
void ShowTitleLine(Runtime& runtime, std::string_view title);

// Clears the row and centres the text on it. Gives the column behind the text.
int ShowStatus(Runtime& runtime, std::string_view text, int row = StatusRow);

// A single-line box in the reverse colours, blank inside.
void WindowService(Runtime& runtime, int top, int left, int width, int height);

struct Prompt {
  std::string_view Text;
  int Length = 1;
  std::string_view Offered;
  int Row = StatusRow;
  int Column = 0;         // 0 centres the text with its field.
  bool KeepsRow = false;  // Otherwise the rest of the row is cleared.

  int TextColumn() const;
  int FieldColumn() const;
};

// Enter gives the answer without trailing blanks, Esc nothing.
std::optional<std::string> EditField(Runtime& runtime, const Prompt& prompt);

// Asks until the answer is Y or N in either case. Keys typed ahead do not count.
bool AskYesNo(Runtime& runtime, const Prompt& prompt);

// Waits until the user presses that key. Keys typed ahead do not count.
void WaitUntilKey(Runtime& runtime, Key key);
// The same, with the attention tone at first and after every other key.
void SoundUntilKey(Runtime& runtime, Key key);

}  // namespace podesk

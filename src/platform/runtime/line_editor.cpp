/*
 * Applies one key at a time to a field whose length must not change. Apply tries the key as a
 * character first and then as an editing key; the cursor offset and insert mode last from call to
 * call, so one editor serves one field until Restart.
 */
#include "platform/runtime/line_editor.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace podesk {

LineEditor::Outcome LineEditor::Apply(Key key, std::string& text) {
  // The code below counts on at least one position, as the last offset is the length less 1.
  if (text.empty()) return Outcome::NotHandled;
  if (const auto character = TypedCharacter(key)) return Type(*character, text);
  switch (key) {
    case Key::Del: return Delete(text);
    case Key::Backspace: return Backspace(text);
    case Key::Ins: insertMode_ = !insertMode_; break;
    case Key::CtrlLeft: offset_ = std::max(offset_ - 1, 0); break;
    case Key::CtrlRight: offset_ = std::min(offset_ + 1, Length(text) - 1); break;
    default: return Outcome::NotHandled;
  }
  return Outcome::Handled;
}

LineEditor::Outcome LineEditor::Type(char character, std::string& text) {
  if (insertMode_) {
    // The last character drops out to keep the length.
    text.insert(offset_, 1, character).pop_back();
  } else {
    // Typing 5 at the start of "1200" leaves "5" and three blanks.
    if (offset_ == 0) std::ranges::fill(text, ' ');
    text[offset_] = character;
  }
  // The cursor stays on the last position, and the caller decides where to go next.
  if (offset_ + 1 == Length(text)) return Outcome::Filled;
  ++offset_;
  return Outcome::Edited;
}

LineEditor::Outcome LineEditor::Delete(std::string& text) const {
  text.erase(offset_, 1).push_back(' ');
  return Outcome::Edited;
}

LineEditor::Outcome LineEditor::Backspace(std::string& text) {
  // Nothing to remove, yet the key counts as handled, so it is not reported as unknown.
  if (offset_ == 0) return Outcome::Handled;
  --offset_;
  if (backspace_ == BackspaceStyle::ClosesGap) return Delete(text);
  text[offset_] = ' ';
  return Outcome::Edited;
}

}  // namespace podesk

#pragma once

#include <string>

#include "platform/terminal/key.h"

namespace podesk {

enum class BackspaceStyle { ClosesGap, LeavesBlank };

// The keys that work inside one field of fixed length, the same in every prompt and on every
// screen: characters, Ins, Del, Backspace, Ctrl-Left and Ctrl-Right.
class LineEditor {
 public:
  enum class Outcome {
    NotHandled,
    Handled,  // The text was not touched.
    Edited,
    Filled,  // A character went into the last position.
  };

  explicit LineEditor(BackspaceStyle backspace = BackspaceStyle::ClosesGap)
      : backspace_(backspace) {}

  // `text` is the whole field and keeps its length. A character typed over the first position
  // starts a new value.
  Outcome Apply(Key key, std::string& text);

  // To the first position, overwriting.
  void Restart() { *this = LineEditor(backspace_); }

  // How many characters stand before the cursor.
  int Offset() const { return offset_; }

 private:
  Outcome Type(char character, std::string& text);
  Outcome Delete(std::string& text) const;
  Outcome Backspace(std::string& text);

  BackspaceStyle backspace_;
  int offset_ = 0;
  bool insertMode_ = false;
};

}  // namespace podesk

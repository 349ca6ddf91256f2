#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/key.h"

namespace podesk {

// Turns the bytes that a terminal sends into keys.
//
// A character beyond ASCII comes in UTF-8 and arrives as the character key of its byte in code page
// 437, the code page of records. One that the code page lacks, or has only as the picture of a
// control code, and a malformed one arrive as Key::Unknown.
//
// Emulators keep F1, F10 and Alt with a digit for themselves, so two prefixes stand in: Ctrl-F
// and a digit is that function key (0 is F10), Ctrl-X and a key is Alt with that key.
class KeyDecoder {
 public:
  void Feed(std::string_view bytes) { bytes_ += bytes; }

  // The next key whose bytes are all here.
  std::optional<Key> Next();

  // The start of a sequence or of a UTF-8 character that may yet go on; a lone Esc is such a start.
  std::string_view Unfinished() const { return bytes_; }

  // Nothing followed the unfinished bytes: takes them for what they are.
  std::optional<Key> Finish();

  void Clear();

 private:
  std::optional<Key> ApplyPrefix(Key key);

  std::string bytes_;
  std::optional<Key> prefix_;
};

// The key as it is with Ctrl held down, or Key::Unknown.
Key WithCtrl(Key key);

}  // namespace podesk

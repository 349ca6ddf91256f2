/*
 * Maps letters and digits to their Alt keys and back through one table of keyboard rows, in which
 * the keys of a row have consecutive codes.
 */
#include "platform/terminal/key.h"

#include <string_view>

namespace podesk {
namespace {

struct KeyboardRow {
  std::string_view Characters;
  int FirstAltKey;
};

// Q has scan code 16, so Alt-Q is 0x100 + 205; Z has 44, which gives the 0x100 + 233 of
// Key::HotKey.
constexpr int AltLetter = 0x100 + 189;
constexpr KeyboardRow KeyboardRows[] = {{"1234567890", static_cast<int>(Key::Alt1)},
                                        {"QWERTYUIOP", AltLetter + 16},
                                        {"ASDFGHJKL", AltLetter + 30},
                                        {"ZXCVBNM", AltLetter + 44}};

}  // namespace

Key AltKey(char character) {
  if (character >= 'a' && character <= 'z') character += 'A' - 'a';
  for (const auto& [characters, firstAltKey] : KeyboardRows) {
    const auto place = characters.find(character);
    if (place != std::string_view::npos) return static_cast<Key>(firstAltKey + place);
  }
  return Key::Unknown;
}

std::optional<char> TranslateAltKey(Key key) {
  for (const auto& [characters, firstAltKey] : KeyboardRows) {
    // A key of another row gives a negative place or one past the row's end.
    const int place = static_cast<int>(key) - firstAltKey;
    if (place >= 0 && place < std::ssize(characters)) return characters[place];
  }
  return std::nullopt;
}

}  // namespace podesk

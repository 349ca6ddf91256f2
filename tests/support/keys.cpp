/*
 * Translates between keys and their written form in both directions. ParseKeys eats its text from
 * the front and hands names in brackets to NamedKey and bytes beyond ASCII to UpperHalfKey.
 * KeysText goes the other way with NameOf. Both directions share one table of names, so what one
 * writes the other can read.
 */
#include "support/keys.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/text.h"
#include "platform/terminal/glyphs.h"

namespace podesk::test {
namespace {

// Only keys whose names follow no pattern need a row. Alt with a letter, F1 to F10 and numbered
// keys are worked out in the two functions below.
constexpr std::pair<std::string_view, Key> NamedKeys[] = {{"Enter", Key::Enter},
                                                          {"Esc", Key::Esc},
                                                          {"Backspace", Key::Backspace},
                                                          {"Tab", Key::Tab},
                                                          {"Shift-Tab", Key::ShiftTab},
                                                          {"Up", Key::Up},
                                                          {"Down", Key::Down},
                                                          {"Left", Key::Left},
                                                          {"Right", Key::Right},
                                                          {"Home", Key::Home},
                                                          {"End", Key::End},
                                                          {"PgUp", Key::PgUp},
                                                          {"PgDn", Key::PgDn},
                                                          {"Ins", Key::Ins},
                                                          {"Del", Key::Del},
                                                          {"Ctrl-Left", Key::CtrlLeft},
                                                          {"Ctrl-Right", Key::CtrlRight},
                                                          {"Ctrl-Home", Key::CtrlHome},
                                                          {"Ctrl-PgUp", Key::CtrlPgUp},
                                                          {"Ctrl-Down", Key::CtrlDown},
                                                          {"Alt-Enter", Key::AltEnter},
                                                          {"Alt-F11", Key::AltF11},
                                                          {"Unknown", Key::Unknown},
                                                          {"HangUp", Key::HangUp}};

Key NamedKey(std::string_view name) {
  for (const auto& [known, key] : NamedKeys) {
    if (known == name) return key;
  }
  // Exactly one character may follow the hyphen. Alt-Enter and Alt-F11 are longer and have been
  // found in the table already.
  if (name.starts_with("Alt-") && name.size() == 5) return AltKey(name.back());
  if (name.starts_with('#')) return static_cast<Key>(NearestInteger(NumberValue(name.substr(1))));
  // A name that fits no pattern becomes 0 and so ends in the exception, as F11 does.
  const int number = name.starts_with('F') ? NearestInteger(NumberValue(name.substr(1))) : 0;
  if (number < 1 || number > 10) throw std::invalid_argument(Join("no key <", name, ">"));
  // The codes of the function keys follow each other, so F3 is the code of F1 plus 2.
  return static_cast<Key>(KeyCode(Key::F1) + number - 1);
}

std::string NameOf(Key key) {
  for (const auto& [name, known] : NamedKeys) {
    if (known == key) return std::string(name);
  }
  if (const auto letter = TranslateAltKey(key)) return Join("Alt-", *letter);
  const bool function = key >= Key::F1 && key <= Key::F10;
  if (function) return Join('F', std::to_string(KeyCode(key) - KeyCode(Key::F1) + 1));
  // The number is the last resort, which gives every key a name that NamedKey can read back.
  return Join('#', std::to_string(static_cast<int>(key)));
}

// A character beyond ASCII is written in UTF-8 and must be in the code page.
Key UpperHalfKey(std::string_view& text) {
  const auto character = FirstUtf8Character(text);
  const auto glyph =
      character && character->Picture ? GlyphFromUnicode(*character->Picture) : std::nullopt;
  if (!glyph) throw std::invalid_argument(Join("no key for the bytes ", text));
  // The caller's text moves on by the whole UTF-8 sequence. If it moved by one byte, the rest of
  // the sequence would be taken for another character.
  text.remove_prefix(character->Length);
  return CharacterKey(*glyph);
}

}  // namespace

std::vector<Key> ParseKeys(std::string_view text) {
  std::vector<Key> keys;
  while (!text.empty()) {
    // Zero marks a character that stands for itself. A '<' without a '>' after it gives npos and
    // is then typed as it is.
    const std::size_t end = text[0] == '<' ? text.find('>') : 0;
    if (static_cast<unsigned char>(text[0]) >= 0x80) {
      keys.push_back(UpperHalfKey(text));
      continue;
    }
    if (end == 0 || end == std::string_view::npos) {
      keys.push_back(CharacterKey(text[0]));
      text.remove_prefix(1);
      continue;
    }
    // For "<Down*3>" the end is 7, the parts are "Down" and "3", and three keys are added before
    // eight characters are removed. Without a '*' there is one part and the key comes once.
    const auto parts = Split(text.substr(1, end - 1), '*');
    keys.insert(keys.end(), parts.size() > 1 ? NearestInteger(NumberValue(parts[1])) : 1,
                NamedKey(parts[0]));
    text.remove_prefix(end + 1);
  }
  return keys;
}

std::string KeysText(const std::vector<Key>& keys) {
  std::string text;
  for (auto key = keys.begin(); key != keys.end();) {
    // Finds the first key that differs, so the distance to it is the number of repeats.
    const auto run = std::find_if(key, keys.end(), [&](Key other) { return other != *key; });
    const auto character = TypedCharacter(*key);
    // A '<' has to be written in brackets, because ParseKeys could take it for the start of a
    // name. Characters beyond ASCII go the same way, which keeps the text plain ASCII.
    if (character && *character != '<' && static_cast<unsigned char>(*character) < 0x80) {
      text += *character;
      ++key;
      continue;
    }
    // Three times Down becomes "<Down*3>", and a single one gets no count. Plain characters never
    // come here, so they are repeated one by one.
    text += Join('<', NameOf(*key), run - key > 1 ? Join('*', std::to_string(run - key)) : "", '>');
    key = run;
  }
  return text;
}

}  // namespace podesk::test

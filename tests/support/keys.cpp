#include "support/keys.h"

#include <map>
#include <stdexcept>

#include "platform/runtime/text.h"
#include "platform/terminal/glyphs.h"

namespace podesk::test {
namespace {

Key NamedKey(std::string_view name) {
  static const std::map<std::string_view, Key> keys = {{"Enter", Key::Enter},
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
                                                       {"Unknown", Key::Unknown}};
  if (keys.contains(name)) return keys.at(name);
  if (name.starts_with("Alt-") && name.size() == 5) return AltKey(name.back());
  const int number = name.starts_with('F') ? NearestInteger(NumberValue(name.substr(1))) : 0;
  if (number < 1 || number > 10) throw std::invalid_argument(Join("no key <", name, ">"));
  return static_cast<Key>(KeyCode(Key::F1) + number - 1);
}

// A character beyond ASCII is written in UTF-8 and must be in the code page.
Key UpperHalfKey(std::string_view& text) {
  const auto character = FirstUtf8Character(text);
  const auto glyph =
      character && character->Picture ? GlyphFromUnicode(*character->Picture) : std::nullopt;
  if (!glyph) throw std::invalid_argument(Join("no key for the bytes ", text));
  text.remove_prefix(character->Length);
  return CharacterKey(*glyph);
}

}  // namespace

std::vector<Key> ParseKeys(std::string_view text) {
  std::vector<Key> keys;
  while (!text.empty()) {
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
    const auto parts = Split(text.substr(1, end - 1), '*');
    keys.insert(keys.end(), parts.size() > 1 ? NearestInteger(NumberValue(parts[1])) : 1,
                NamedKey(parts[0]));
    text.remove_prefix(end + 1);
  }
  return keys;
}

}  // namespace podesk::test

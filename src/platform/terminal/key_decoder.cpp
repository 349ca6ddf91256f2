/*
 * Splits the buffered terminal bytes into key presses. Decode reads one unit at the front, which
 * is a character, a line end or an escape sequence, and answers nothing while its bytes are
 * incomplete. Next drops the decoded bytes and passes the key through ApplyPrefix, which may hold
 * it back as a prefix for the key after it. What remains once Next returns nothing is unfinished,
 * and Finish settles it when no more bytes come.
 */
#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <utility>

#include "platform/terminal/glyphs.h"

namespace podesk {
namespace {

constexpr char Escape = '\x1B';
constexpr Key FunctionPrefix = CharacterKey('\x06');  // Ctrl-F
constexpr Key AltPrefix = CharacterKey('\x18');       // Ctrl-X
constexpr Key F11 = static_cast<Key>(0x280);          // Has a code only together with Alt.

// What follows Esc, as xterm, tmux, rxvt, the Linux console and the VT100 send it.
// clang-format off
constexpr std::pair<std::string_view, Key> Sequences[] = {
    {"[A", Key::Up}, {"[B", Key::Down}, {"[C", Key::Right}, {"[D", Key::Left},
    {"OA", Key::Up}, {"OB", Key::Down}, {"OC", Key::Right}, {"OD", Key::Left},
    {"[H", Key::Home}, {"OH", Key::Home}, {"[1~", Key::Home}, {"[7~", Key::Home},
    {"[F", Key::End}, {"OF", Key::End}, {"[4~", Key::End}, {"[8~", Key::End},
    {"[2~", Key::Ins}, {"[3~", Key::Del}, {"[5~", Key::PgUp}, {"[6~", Key::PgDn},
    {"OP", Key::F1}, {"OQ", Key::F2}, {"OR", Key::F3}, {"OS", Key::F4},
    {"[11~", Key::F1}, {"[12~", Key::F2}, {"[13~", Key::F3}, {"[14~", Key::F4},
    {"[[A", Key::F1}, {"[[B", Key::F2}, {"[[C", Key::F3}, {"[[D", Key::F4}, {"[[E", Key::F5},
    {"[15~", Key::F5}, {"[17~", Key::F6}, {"[18~", Key::F7}, {"[19~", Key::F8},
    {"[20~", Key::F9}, {"[21~", Key::F10}, {"[23~", F11}, {"[23;3~", Key::AltF11},
    {"Ot", Key::F5}, {"Ou", Key::F6}, {"Ov", Key::F7}, {"Ol", Key::F8},
    {"Ow", Key::F9}, {"Ox", Key::F10},
    {"[1;5D", Key::CtrlLeft}, {"Od", Key::CtrlLeft},
    {"[1;5C", Key::CtrlRight}, {"Oc", Key::CtrlRight},
    {"[1;5B", Key::CtrlDown}, {"Ob", Key::CtrlDown},
    {"[1;5H", Key::CtrlHome}, {"[1;5~", Key::CtrlHome}, {"[7^", Key::CtrlHome},
    {"[5;5~", Key::CtrlPgUp}, {"[5^", Key::CtrlPgUp},
    {"[Z", Key::ShiftTab}, {"\t", Key::ShiftTab}, {"OM", Key::Enter},
};
// clang-format on

struct Decoded {
  Key Pressed;
  std::size_t Length;
};

Key PlainKey(char byte) {
  if (byte == '\n') return Key::Enter;
  if (byte == '\x7F') return Key::Backspace;
  // Tab, carriage return, Esc and Ctrl-H need no case, as their byte values are the values of
  // their keys.
  return CharacterKey(byte);
}

// A character from 128 up is typed if the records' code page has it.
Key UpperHalfKey(const Utf8Character& character) {
  const auto glyph = character.Picture ? GlyphFromUnicode(*character.Picture) : std::nullopt;
  // ♠, for one, is code 6, and as a key that would be the Ctrl-F prefix.
  if (!glyph || static_cast<unsigned char>(*glyph) < 0x80) return Key::Unknown;
  return CharacterKey(*glyph);
}

Key WithAlt(Key key) {
  if (key == Key::Enter) return Key::AltEnter;
  if (key == F11) return Key::AltF11;
  const auto character = TypedCharacter(key);
  return character ? AltKey(*character) : Key::Unknown;
}

Key FunctionKey(Key digit) {
  if (digit < CharacterKey('0') || digit > CharacterKey('9')) return Key::Unknown;
  // '1' gives (1 + 9) % 10 = 0, so F1; '0' gives 9, so F10.
  return static_cast<Key>(KeyCode(Key::F1) + (KeyCode(digit) - '0' + 9) % 10);
}

// Below the blank only four control characters count as keys; Key::Unknown lies above it and
// passes unchanged.
bool HasCode(Key key) {
  if (key >= CharacterKey(' ')) return key != F11;
  return key == Key::Backspace || key == Key::Tab || key == Key::Enter || key == Key::Esc;
}

// The length of the sequence at the start of `rest`, the bytes after an Esc; 0 while unfinished.
std::size_t SequenceLength(std::string_view rest) {
  const auto once = [&](std::size_t length) { return rest.size() >= length ? length : 0; };
  if (!rest.empty() && static_cast<unsigned char>(rest[0]) >= 0x80) {
    const auto character = FirstUtf8Character(rest);
    return character ? character->Length : 0;
  }
  if (rest.starts_with("[[")) return once(3);
  // An empty `rest` ends here with 0, so a lone Esc stays unfinished.
  if (!rest.starts_with('[') && !rest.starts_with('O')) return once(1);
  // Bytes from '0' to '?' are parameters, and the first other byte ends the sequence: "[1;5D" has
  // length 5.
  for (std::size_t i = 1; i < rest.size(); ++i) {
    // This Esc begins the next sequence and is left for it.
    if (rest[i] == Escape) return i;
    if (rest[i] < '0' || rest[i] > '?') return i + 1;
  }
  return 0;
}

Key SequenceKey(std::string_view sequence) {
  // The table goes first, so Esc and Tab is Shift-Tab; WithAlt has no key for Tab.
  const auto* known = std::ranges::find(Sequences, sequence, [](auto& s) { return s.first; });
  if (known != std::end(Sequences)) return known->second;
  const bool altWithKey = sequence.size() == 1 && static_cast<unsigned char>(sequence[0]) < 0x80;
  // An unlisted longer sequence becomes one unknown key, so its bytes are not typed as characters.
  return altWithKey ? WithAlt(PlainKey(sequence[0])) : Key::Unknown;
}

std::optional<Decoded> Decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  if (static_cast<unsigned char>(bytes[0]) >= 0x80) {
    const auto character = FirstUtf8Character(bytes);
    if (!character) return std::nullopt;
    return Decoded{UpperHalfKey(*character), character->Length};
  }
  // Comes before the single bytes, as PlainKey would make two Enter keys of the pair.
  if (bytes.starts_with("\r\n")) return Decoded{Key::Enter, 2};
  if (bytes[0] != Escape) return Decoded{PlainKey(bytes[0]), 1};

  const std::string_view rest = bytes.substr(1);
  // The second Esc may start a sequence of its own, so just the first is taken.
  if (rest.starts_with(Escape)) return Decoded{Key::Esc, 1};
  const std::size_t length = SequenceLength(rest);
  if (length == 0) return std::nullopt;
  return Decoded{SequenceKey(rest.substr(0, length)), length + 1};
}

}  // namespace

std::optional<Key> KeyDecoder::Next() {
  while (const auto decoded = Decode(bytes_)) {
    bytes_.erase(0, decoded->Length);
    // A prefix yields no key yet, so the loop goes on to the bytes after it.
    if (const auto key = ApplyPrefix(decoded->Pressed)) return key;
  }
  return std::nullopt;
}

// Takes the whole buffer as one press, so Next must have returned nothing before. Esc alone is the
// Esc key, Esc and O is Alt-O, and a sequence cut off at "[1;5" is unknown. With an empty buffer,
// a waiting prefix goes on waiting.
std::optional<Key> KeyDecoder::Finish() {
  if (bytes_.empty()) return std::nullopt;
  const std::string unfinished = std::exchange(bytes_, {});
  if (!unfinished.starts_with(Escape)) return ApplyPrefix(Key::Unknown);  // A character cut short.
  const std::string rest = unfinished.substr(1);
  return ApplyPrefix(rest.empty() ? Key::Esc : SequenceKey(rest));
}

void KeyDecoder::Clear() {
  bytes_.clear();
  prefix_.reset();
}

std::optional<Key> KeyDecoder::ApplyPrefix(Key key) {
  // The prefix is cleared whatever follows, so it affects one key; Ctrl-X twice gives
  // Key::Unknown.
  if (const auto prefix = std::exchange(prefix_, std::nullopt)) {
    return prefix == AltPrefix ? WithAlt(key) : FunctionKey(key);
  }
  if (key == AltPrefix || key == FunctionPrefix) {
    prefix_ = key;
    return std::nullopt;
  }
  return HasCode(key) ? key : Key::Unknown;
}

Key WithCtrl(Key key) {
  switch (key) {
    case Key::Left: return Key::CtrlLeft;
    case Key::Right: return Key::CtrlRight;
    case Key::Down: return Key::CtrlDown;
    case Key::Home: return Key::CtrlHome;
    case Key::PgUp: return Key::CtrlPgUp;
    // Key has no Ctrl value for the others, such as Up and End.
    default: return Key::Unknown;
  }
}

}  // namespace podesk

#pragma once

#include <cstdint>
#include <optional>

namespace podesk {

// A key press. The low byte is the key's code: a character's own, an extended key's scan code plus
// 69, or for Alt with a letter the scan code plus 189. Those ranges overlap, so the bits above tell
// Alt with a letter and a character from 128 up apart.
enum class Key : std::uint16_t {
  // clang-format off
  Backspace = 8, Tab = 9, Enter = 13, Esc = 27,
  F1 = 128, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Home = 140, Up = 141, PgUp = 142, Left = 144, Right = 146, End = 148, Down = 149, PgDn = 150,
  Ins = 151, Del = 152,
  CtrlLeft = 184, CtrlRight = 185, CtrlHome = 188, CtrlPgUp = 201, CtrlDown = 214,
  Alt1 = 189, Alt2, Alt3, Alt4, AltF11 = 208, AltEnter = 235,
  HotKey = 0x100 + 233,  // Alt-Z
  ShiftTab = 0x200,
  Unknown,  // Pressed, but has no code.
  HangUp,   // The terminal is gone.
  // clang-format on
};

constexpr int KeyCode(Key key) { return static_cast<int>(key) & 0xFF; }

inline constexpr int UpperHalfMark = 0x400;  // Marks the characters from 128 up.

constexpr Key CharacterKey(char character) {
  const auto code = static_cast<unsigned char>(character);
  return static_cast<Key>(code < 0x80 ? code : UpperHalfMark | code);
}

// The printable character that the key types.
constexpr std::optional<char> TypedCharacter(Key key) {
  const bool typed = (key >= CharacterKey(' ') && key <= CharacterKey('~')) ||
                     (key >= CharacterKey('\x80') && key <= CharacterKey('\xFF'));
  return typed ? std::optional(static_cast<char>(KeyCode(key))) : std::nullopt;
}

// Alt with a letter of either case or with a digit; Key::Unknown for any other character.
Key AltKey(char character);

// The capital letter or the digit that was pressed with Alt.
std::optional<char> TranslateAltKey(Key key);

constexpr bool IsAltLetter(Key key) { return (static_cast<int>(key) & 0x100) != 0; }

}  // namespace podesk

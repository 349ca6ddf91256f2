#pragma once

// Text on the screen, in records and in printouts is in code page 437, one byte a character.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace podesk {

namespace Glyph {
inline constexpr char PointRight = 16, PointLeft = 17;
inline constexpr char ArrowUpDown = 18, ArrowLeftRight = 29;
inline constexpr char ArrowUp = 24, ArrowDown = 25, ArrowRight = 26, ArrowLeft = 27;
inline constexpr char DarkShade = '\xB2', Block = '\xDB';

inline constexpr char Vertical = '\xB3', Horizontal = '\xC4', Cross = '\xC5';
inline constexpr char TeeDown = '\xC2', TeeUp = '\xC1';
inline constexpr char TopLeft = '\xDA', TopRight = '\xBF';
inline constexpr char BottomLeft = '\xC0', BottomRight = '\xD9';

inline constexpr char DoubleVertical = '\xBA', DoubleHorizontal = '\xCD';
inline constexpr char DoubleTeeDown = '\xCB', DoubleTeeUp = '\xCA';
inline constexpr char DoubleTeeRight = '\xCC', DoubleTeeLeft = '\xB9';
inline constexpr char DoubleTopLeft = '\xC9', DoubleTopRight = '\xBB';
inline constexpr char DoubleBottomLeft = '\xC8', DoubleBottomRight = '\xBC';

// Where a single line meets a double one: the through line is named first.
inline constexpr char DoubleWithSingleDown = '\xD1', DoubleWithSingleUp = '\xCF';
inline constexpr char SingleWithDoubleDown = '\xD2', SingleCrossingDouble = '\xD7';
inline constexpr char SingleWithDoubleLeft = '\xB5', SingleWithDoubleRight = '\xC6';
}  // namespace Glyph

// The picture of a character. No code has a control character as its picture.
char32_t GlyphToUnicode(char glyph);

// The character whose picture this is, if the code page has one.
std::optional<char> GlyphFromUnicode(char32_t picture);

std::string GlyphsToUtf8(std::string_view text);

// Says why text cannot be had in the code page, but not where it stands.
class NotInCodePage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each character of UTF-8 text as the code whose picture it is. Throws NotInCodePage for text that
// is not UTF-8, for a control character, and for a character that the code page lacks.
std::string GlyphsFromUtf8(std::string_view text);

// The character at the front of UTF-8 text.
struct Utf8Character {
  std::size_t Length;               // In bytes. A malformed one takes its continuation bytes along.
  std::optional<char32_t> Picture;  // Nothing if it is malformed.
};

// Nothing while the text is empty, or while the bytes that may follow it could finish or extend
// the character.
std::optional<Utf8Character> FirstUtf8Character(std::string_view text);

}  // namespace podesk

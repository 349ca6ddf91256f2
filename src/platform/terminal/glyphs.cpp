/*
 * Converts between code page 437 bytes, the Unicode characters that picture them, and UTF-8.
 * GlyphToUnicode reads the picture tables and GlyphFromUnicode searches through it, so both
 * directions rest on one set of tables. FirstUtf8Character does the UTF-8 parsing; TakeGlyph uses
 * it to split text and throws where a character is malformed or has no glyph.
 */
#include "platform/terminal/glyphs.h"

#include <bit>

namespace podesk {
namespace {

constexpr std::u32string_view BelowBlank = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t Code127 = U'⌂';
constexpr std::u32string_view From128 =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// GlyphToUnicode indexes both tables without a bounds check, so their lengths must match the code
// ranges exactly.
static_assert(BelowBlank.size() == 32 && From128.size() == 128);

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Takes one character off the front of the text.
char TakeGlyph(std::string_view& text) {
  // GlyphsFromUtf8 never passes empty text, so nothing here means that the text ended before the
  // character was settled.
  const auto taken = FirstUtf8Character(text);
  if (!taken || !taken->Picture) {
    throw NotInCodePage("the text is not UTF-8; save the file in that encoding");
  }
  const std::string_view character = text.substr(0, taken->Length);
  text.remove_prefix(taken->Length);
  const char32_t picture = *taken->Picture;
  if (const auto glyph = GlyphFromUnicode(picture)) return *glyph;
  if (picture < 0xA0) {
    throw NotInCodePage("a tab, line break or other control character is in the text");
  }
  throw NotInCodePage(
      std::string("the character ").append(character).append(" is not in code page 437"));
}

}  // namespace

char32_t GlyphToUnicode(char glyph) {
  const auto code = static_cast<unsigned char>(glyph);
  if (code < 32) return BelowBlank[code];
  if (code == 127) return Code127;
  return code < 128 ? code : From128[code - 128];
}

std::optional<char> GlyphFromUnicode(char32_t picture) {
  // Makes a blank code 32, though code 0 has the same picture; the search below starts at 1.
  if (picture >= U' ' && picture <= U'~') return static_cast<char>(picture);
  for (int code = 1; code < 256; ++code) {
    if (GlyphToUnicode(static_cast<char>(code)) == picture) return static_cast<char>(code);
  }
  return std::nullopt;
}

std::string GlyphsToUtf8(std::string_view text) {
  std::string bytes;
  const auto add = [&](char32_t byte) { bytes += static_cast<char>(byte); };
  for (const char glyph : text) {
    const char32_t picture = GlyphToUnicode(glyph);  // Never takes more than three bytes.
    // █ is U+2588 and becomes E2 96 88; the last of these bytes is added after the branches.
    if (picture >= 0x800) {
      add(0xE0 | picture >> 12);
      add(0x80 | (picture >> 6 & 0x3F));
    } else if (picture >= 0x80) {
      add(0xC0 | picture >> 6);
    }
    add(picture < 0x80 ? picture : 0x80 | (picture & 0x3F));
  }
  return bytes;
}

std::string GlyphsFromUtf8(std::string_view text) {
  std::string glyphs;
  while (!text.empty()) glyphs += TakeGlyph(text);
  return glyphs;
}

std::optional<Utf8Character> FirstUtf8Character(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text.front());
  const auto ones = static_cast<std::size_t>(std::countl_one(lead));
  if (ones == 0) return Utf8Character{1, lead};

  // A single leading one bit is a stray continuation byte, and more than four start no character;
  // both are malformed.
  const bool leads = ones >= 2 && ones <= 4;
  // For C3 A9, `ones` is 2: the mask 0x1F leaves 3, and the loop makes 3 << 6 | 0x29, which is
  // 0xE9, é.
  char32_t picture = lead & (0x7F >> ones);
  std::size_t length = 1;
  for (; length < text.size() && IsContinuation(text[length]); ++length) {
    if (leads && length == ones) return Utf8Character{length, picture};
    picture = picture << 6 | (text[length] & 0x3F);
  }
  if (leads && length == ones) return Utf8Character{length, picture};
  // More continuation bytes might still arrive, so the verdict waits for them.
  if (length == text.size()) return std::nullopt;
  return Utf8Character{length, std::nullopt};
}

}  // namespace podesk

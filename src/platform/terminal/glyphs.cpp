#include "platform/terminal/glyphs.h"

namespace podesk {
namespace {

constexpr std::u32string_view BelowBlank = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t Code127 = U'⌂';
constexpr std::u32string_view From128 =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(BelowBlank.size() == 32 && From128.size() == 128);

}  // namespace

char32_t GlyphToUnicode(char glyph) {
  const auto code = static_cast<unsigned char>(glyph);
  if (code < 32) return BelowBlank[code];
  if (code == 127) return Code127;
  return code < 128 ? code : From128[code - 128];
}

std::optional<char> GlyphFromUnicode(char32_t picture) {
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

}  // namespace podesk

/*
 * Converts a field's fixed-width bytes to the text of a CSV cell and back. Going in, the UTF-8
 * becomes code page bytes, which are parsed by the column's kind; a text that does not fit ends in
 * BadCell. Going out, a plain text is tried first and fed back through that same parser, and a
 * more literal form is used only when the bytes differ. A change to the parser therefore also
 * changes which cells are written.
 */
#include "suite/cell.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/dates.h"
#include "platform/terminal/glyphs.h"

namespace podesk::suite {
namespace {

constexpr std::string_view RawMark = "raw:";
constexpr std::string_view BlankNumber = "blank";
// On the screen a zero byte looks like a blank; a cell must tell the two apart.
constexpr std::string_view ZeroBytePicture = "␀";

bool IsPlainAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

std::string ToUtf8(std::string_view glyphs) {
  if (IsPlainAscii(glyphs)) return std::string(glyphs);
  std::string text;
  for (const char& glyph : glyphs) {
    text += glyph == '\0' ? std::string(ZeroBytePicture) : GlyphsToUtf8({&glyph, 1});
  }
  return text;
}

// A zero byte comes as its picture of our own, every other byte as the code page pictures it.
std::string FromUtf8(std::string_view text) {
  if (IsPlainAscii(text)) return std::string(text);
  std::string glyphs;
  try {
    // Cuts the text at each picture, so that the code page conversion sees only what lies between
    // them.
    for (auto zero = text.find(ZeroBytePicture); zero != std::string_view::npos;
         zero = text.find(ZeroBytePicture)) {
      glyphs += GlyphsFromUtf8(text.substr(0, zero)) + '\0';
      text.remove_prefix(zero + ZeroBytePicture.size());
    }
    return glyphs + GlyphsFromUtf8(text);
  } catch (const NotInCodePage& fault) {
    // Callers then have one kind of exception to handle for a bad cell, whatever was wrong with
    // it.
    throw BadCell(fault.what());
  }
}

// Each of the functions below gives nothing for a text that its kind of field cannot hold.
using Field = std::optional<std::string>;

Field Padded(std::string_view text, int width) {
  return Length(TrimText(text)) <= width ? Field(FitText(text, width)) : std::nullopt;
}

Field ZeroFilled(std::string_view text, int width) {
  const Field field = Padded(text, width);
  return field ? ZeroFillNumber(*field) : field;
}

// A text of full width is kept as it stands and blanks stay blank; only a shorter code is filled
// with zeros.
Field CodeField(std::string_view text, int width) {
  return Length(text) == width || IsBlank(text) ? FitText(text, width) : ZeroFilled(text, width);
}

Field AccountFieldOf(std::string_view text) {
  constexpr AccountField Account{1};
  constexpr int PartWidth = Account.First().Length;
  const auto parts = Split(text, '-');
  // A text with one dash is split even when it is as long as a whole account, because the dash is
  // a separator and not part of the field.
  if (parts.size() != 2 && (Length(text) == Account.Length || IsBlank(text))) {
    return FitText(text, Account.Length);
  }
  // Five to seven digits could be split in more ways than one.
  const Field first = ZeroFilled(parts[0], PartWidth);
  // Without a dash the text is the first part, and the second is filled from an empty text.
  const Field second = ZeroFilled(parts.size() > 1 ? parts[1] : "", PartWidth);
  return first && second && parts.size() <= 2 ? Field(*first + *second) : std::nullopt;
}

// The whole text as a finite number.
template <typename Number, typename... Format>
std::optional<Number> Parse(std::string_view text, Format... format) {
  // from_chars takes no leading plus, so it is dropped here. In "+-5" it stays, which makes the
  // parse fail.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, format...);
  // from_chars stops quietly at the first character it cannot use and accepts "inf" and "nan", so
  // "12x" and both of those must be turned down here.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// A text of full width keeps its own alignment, while a shorter one is moved to the right. Blanks
// pass, but "1e3" does not, since only fixed notation is read.
Field NumericField(std::string_view text, int width) {
  const std::string_view number = TrimBothEnds(text);
  if (Length(number) > width) return std::nullopt;
  if (!number.empty() && !Parse<double>(number, std::chars_format::fixed)) return std::nullopt;
  return Length(text) == width ? std::string(text) : AlignRight(number, width);
}

// Blanks and 000000 are stored without being checked as a date. Otherwise the length decides the
// form: with a width of six, 010524 is read as stored and 01/05/24 as displayed.
Field DateFieldOf(std::string_view text, int width) {
  text = TrimBothEnds(text);
  if (text.empty() || text == "000000") return FitText(text, width);
  const auto date = Length(text) == width ? Date::FromText(text) : Date::FromDisplayText(text);
  return date ? Field(date->Text()) : std::nullopt;
}

// The word "blank" gives blank bytes, whereas an empty text gives the number zero. A number out of
// range for the type fails in Parse, as 256 does for a byte.
template <typename Number>
Field BinaryFieldOf(std::string_view text) {
  text = TrimBothEnds(text);
  if (text == BlankNumber) return Blanks(sizeof(Number));
  const auto number = text.empty() ? Number{} : Parse<Number>(text);
  return number ? Field(Record().Set(BinaryField<Number>{1}, *number).Bytes()) : std::nullopt;
}

bool IsFreeText(const Column& column) {
  return column.Kind == ColumnKind::Text && column.Fill == ZeroFill::Nothing;
}

Field FieldFromGlyphs(const Column& column, std::string_view text) {
  const int width = column.Place.Length;
  // The default replaces an empty text before anything else, so it goes through the same rules as
  // a typed cell.
  if (text.empty()) text = column.Default;
  // Must come before the test for the raw mark: in free text "raw:" is ordinary content and stays
  // in the field.
  if (IsFreeText(column)) return Padded(text, width);
  // Skips the checks of the column's kind, but not that of the width.
  if (text.starts_with(RawMark)) return Padded(text.substr(RawMark.size()), width);
  switch (column.Kind) {
    case ColumnKind::Text:
      return column.Fill == ZeroFill::Code ? CodeField(text, width) : AccountFieldOf(text);
    case ColumnKind::Numeric: return NumericField(text, width);
    case ColumnKind::Date: return DateFieldOf(text, width);
    case ColumnKind::Byte: return BinaryFieldOf<std::uint8_t>(text);
    case ColumnKind::Integer: return BinaryFieldOf<std::int16_t>(text);
    case ColumnKind::Single: return BinaryFieldOf<float>(text);
    case ColumnKind::Double: return BinaryFieldOf<double>(text);
  }
  return std::nullopt;
}

std::string Complaint(const Column& column) {
  const std::string limit = Join(std::to_string(column.Place.Length), " characters at most");
  switch (column.Kind) {
    case ColumnKind::Text:
      return column.Fill == ZeroFill::AccountParts ? "is not an account such as 5010-0000"
                                                   : "is too long: " + limit;
    case ColumnKind::Numeric: return "is not a number of " + limit;
    case ColumnKind::Date: return "is not a date; write MMDDYY or MM/DD/YY";
    case ColumnKind::Byte: return "is not a number from 0 to 255 without decimals";
    case ColumnKind::Integer: return "is not a number from -32768 to 32767 without decimals";
    default: return "is not a number such as -1234.5";
  }
}

// The shortest text that reads back as the number; with an exponent only when it must have one.
template <typename Number>
std::string NumberText(std::string_view field) {
  // A single blank byte is also the number 32, so only wider fields can be told apart as blank.
  if (sizeof(Number) > 1 && IsBlank(field)) return std::string(BlankNumber);
  const Number number = Record(field)[BinaryField<Number>{1}];
  char text[32];
  if constexpr (std::is_floating_point_v<Number>) {
    const auto fixed = std::to_chars(text, std::end(text), number, std::chars_format::fixed);
    // A number such as 1e300 does not fit the buffer in fixed notation; it falls through to the
    // shorter form below, which may use an exponent.
    if (fixed.ec == std::errc{}) return {text, fixed.ptr};
  }
  return {text, std::to_chars(text, std::end(text), number).ptr};
}

std::string PlainText(const Column& column, std::string_view field) {
  switch (column.Kind) {
    case ColumnKind::Numeric: return std::string(TrimBothEnds(field));
    case ColumnKind::Byte: return NumberText<std::uint8_t>(field);
    case ColumnKind::Integer: return NumberText<std::int16_t>(field);
    case ColumnKind::Single: return NumberText<float>(field);
    case ColumnKind::Double: return NumberText<double>(field);
    default: return std::string(TrimText(field));
  }
}

}  // namespace

std::string FieldFromCell(const Column& column, std::string_view cell) {
  Field field = FieldFromGlyphs(column, FromUtf8(cell));
  if (!field) throw BadCell(Join('"', cell, "\" ", Complaint(column)));
  return std::move(*field);
}

std::string CellFromField(const Column& column, std::string_view field) {
  const auto readsBack = [&](std::string_view text) {
    return FieldFromGlyphs(column, text) == field;
  };
  // In a numeric column five wide, "12" left-aligned would read back right-aligned, so the whole
  // field is written, blanks included. A field holding "12A" fails both ways and becomes raw:12A.
  if (const std::string plain = PlainText(column, field); readsBack(plain)) return ToUtf8(plain);
  return readsBack(field) ? ToUtf8(field) : Join(RawMark, ToUtf8(TrimText(field)));
}

}  // namespace podesk::suite

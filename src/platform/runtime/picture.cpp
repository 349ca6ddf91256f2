/*
 * Prints values through a picture. Format walks the picture from left to right, copies plain text,
 * and hands each field with its value to the number or text routine. Both public functions share
 * that path and differ only in what happens to a number that is too wide.
 */
#include "platform/runtime/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/runtime/text.h"

namespace podesk {
namespace {

enum class Overflow { Widen, Fit };

constexpr auto None = std::string_view::npos;

// Nothing for a value beyond what a double holds to the last digit.
std::optional<std::string> FixedText(double value, int decimals, bool grouped) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Adding a half before the cast cuts off the fraction rounds halves away from zero: 0.125 with 2
  // decimals becomes 13 units.
  const double scaled = std::abs(value) * scale + 0.5;
  // Written as a negation so that NaN, which fails every comparison, is turned away too. The limit
  // also keeps the cast below within range.
  if (!(scaled < 1e17)) return std::nullopt;
  const auto units = static_cast<std::int64_t>(scaled);

  std::string text = std::to_string(units);
  // Ensures a digit before the point: 5 units with 2 decimals become "005", then "0.05".
  if (Length(text) <= decimals) text.insert(0, decimals + 1 - Length(text), '0');
  const int wholeDigits = Length(text) - decimals;
  if (decimals > 0) text.insert(wholeDigits, 1, '.');
  // Going from right to left keeps the places still to come valid: "1234567" gets commas at 4 and
  // then at 1.
  for (int place = wholeDigits - 3; grouped && place > 0; place -= 3) text.insert(place, 1, ',');
  // A value that rounds to zero gets no minus, so -0.001 prints as "0.00".
  if (value < 0 && units != 0) text.insert(0, 1, '-');
  return text;
}

void AppendNumber(std::string& line, std::string_view field, double value, Overflow overflow) {
  const auto point = field.find('.');
  int decimals = point == None ? 0 : Length(field.substr(point + 1));
  auto text = FixedText(value, decimals, field.find(',') != None);
  const auto tooWide = [&] { return text && text->size() > field.size(); };
  if (overflow == Overflow::Fit) {
    while (tooWide() && decimals >= 0) text = FixedText(value, decimals--, false);
    if (tooWide()) text.reset();
  }
  if (!text) text.emplace(field.size(), '*');
  // The min stops the unsigned subtraction from wrapping when a widened number is longer than its
  // field.
  line.append(field.size() - std::min(field.size(), text->size()), ' ').append(*text);
}

void AppendText(std::string& line, std::size_t width, std::string_view text) {
  text = text.substr(0, width);
  line.append(text).append(width - text.size(), ' ');
}

// The length of the field with which the picture begins; 0 when it begins with plain text.
std::size_t FieldLength(std::string_view picture) {
  // The picture must not be empty; Format checks this before each call.
  if (picture[0] == '!') return 1;
  if (picture[0] == '\\') {
    const auto end = picture.find_first_not_of(' ', 1);
    return end != None && picture[end] == '\\' ? end + 1 : 0;
  }
  if (picture[0] != '#') return 0;
  const std::string_view run = picture.substr(0, picture.find_first_not_of("#,."));
  // Commas and points behind the last "#" are plain text, so "##," is a field of 2.
  return run.rfind('#') + 1;
}

std::string Format(std::string_view picture, std::initializer_list<PictureValue> values,
                   Overflow overflow) {
  std::string line;
  line.reserve(picture.size());
  for (const PictureValue& value : values) {
    std::size_t start = 0;
    while (start < picture.size() && FieldLength(picture.substr(start)) == 0) ++start;
    // Values left over when no field remains are ignored.
    if (start == picture.size()) break;
    const std::string_view field = picture.substr(start, FieldLength(picture.substr(start)));
    line += picture.substr(0, start);
    if (field[0] == '#') {
      AppendNumber(line, field, value.Number(), overflow);
    } else {
      AppendText(line, field.size(), value.Text());
    }
    picture.remove_prefix(start + field.size());
  }
  // Fields left over when the values run out print as they stand.
  line += picture;
  return line;
}

}  // namespace

// Throws std::bad_variant_access when a number was given for a text field; Number does so in the
// opposite case.
std::string_view PictureValue::Text() const { return std::get<std::string_view>(value_); }

double PictureValue::Number() const { return std::get<double>(value_); }

std::string FormatPicture(std::string_view picture, std::initializer_list<PictureValue> values) {
  return Format(picture, values, Overflow::Widen);
}

std::string FitPicture(std::string_view picture, std::initializer_list<PictureValue> values) {
  return Format(picture, values, Overflow::Fit);
}

}  // namespace podesk

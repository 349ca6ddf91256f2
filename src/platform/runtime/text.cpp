/*
 * Helpers for texts of fixed width and for the numbers in them. They work byte by byte and treat
 * only the space as blank. Functions that return a string_view point into the caller's text, which
 * must outlive the result.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace podesk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipBlanks(std::string_view text) {
  // For an all-blank text the search gives npos, which substr would answer with an exception; the
  // minimum turns it into an empty result.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

std::string_view TrimBothEnds(std::string_view text) { return TrimText(SkipBlanks(text)); }

std::string FitText(std::string_view text, int width) {
  std::string fitted(text);
  fitted.resize(std::max(width, 0), ' ');
  return fitted;
}

std::string AlignRight(std::string_view text, int width) {
  return Blanks(width - Length(text)).append(text);
}

std::string CentreInWidth(std::string_view text, int width) {
  // An odd blank goes to the right: ABC in width 8 gets 2 before it and 3 after.
  return FitText(Blanks((width - Length(text)) / 2).append(text), width);
}

int CentreOffset(int width, std::string_view text) { return std::abs(width - Length(text)) / 2; }

char UpperCase(char character) {
  // Only a to z change, whatever the locale, so bytes above 127 stay as they are.
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

std::string UpperCase(std::string_view text) {
  std::string capitals(text);
  for (char& character : capitals) character = UpperCase(character);
  return capitals;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // After the last piece end is npos, and end + 1 wraps to 0, so the final step removes nothing.
  // An empty text gives one empty piece.
  for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    pieces.push_back(text.substr(0, end));
  }
  return pieces;
}

std::string ZeroFillNumber(std::string_view text) {
  const std::string_view digits = TrimBothEnds(text);
  if (!std::ranges::all_of(digits, IsDigit)) return std::string(text);
  // A 42 with one blank on each side becomes 0042; three blanks become 000.
  return std::string(text.size() - digits.size(), '0').append(digits);
}

double NumberValue(std::string_view text) {
  text = SkipBlanks(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text = SkipBlanks(text.substr(1));
  // This check keeps out a second sign and words such as inf and nan, which from_chars would
  // accept.
  if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return 0;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // Subtracting from 0 keeps a negative zero from arising.
  return negative ? 0 - value : value;
}

int NearestInteger(double value) {
  constexpr double Limit = std::numeric_limits<int>::max();
  // Clamping comes before the cast, as casting a double outside the range of int, or a NaN, is
  // undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -Limit, Limit)));
}

}  // namespace podesk

#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/runtime/text.h"

namespace podesk {
namespace {

constexpr int ShownDecimals = 5;
constexpr double PlainLimit = 1e16;  // From here on a double no longer holds every digit.
constexpr auto None = std::string_view::npos;

std::string ExponentText(double size) {
  if (!std::isfinite(size)) return "OVERFLOW";
  char text[32];
  return {text, std::to_chars(text, std::end(text), size, std::chars_format::scientific).ptr};
}

std::string PlainText(double size) {
  // The bias keeps 0.3, which is stored a little short, from being cut to .29999.
  size += 0.000001;
  const auto whole = static_cast<std::int64_t>(size);
  auto decimals = static_cast<std::int64_t>((size - static_cast<double>(whole)) * 1e5);
  if (size >= 1e10) {  // A double has run out of digits before the fifth decimal.
    const auto step = static_cast<std::int64_t>(std::pow(10, std::floor(std::log10(size)) - 9));
    decimals = std::min((decimals + step / 2) / step, 99999 / step) * step;
  }
  if (decimals == 0) return std::to_string(whole);
  std::string text = std::to_string(100000 + decimals);
  text[0] = '.';
  text.erase(text.find_last_not_of('0') + 1);
  return whole == 0 ? text : std::to_string(whole) + text;
}

// `whole` is the sign and digits before the point. Nothing when they do not fit.
std::optional<std::string> ApplyNumberMask(std::string_view whole, std::string_view decimals,
                                           std::string_view mask) {
  std::string result(mask);
  const std::size_t point = std::min(mask.find('.'), mask.size());
  for (std::size_t i = point + 1; i < mask.size(); ++i) {
    if (mask[i] != '#') continue;
    result[i] = decimals.empty() ? ' ' : decimals.front();
    decimals.remove_prefix(decimals.empty() ? 0 : 1);
  }
  for (std::size_t i = point; i-- > 0;) {
    if (whole.empty()) {
      result[i] = ' ';
    } else if (mask[i] == '#' || whole.back() == '-') {
      result[i] = whole.back();
      whole.remove_suffix(1);
    }
  }
  return whole.empty() ? std::optional(result) : std::nullopt;
}

}  // namespace

double RoundByScale(double value, double scale) {
  return std::trunc(value * scale + std::copysign(0.5, value)) / scale + 0.0;  // Never -0.
}

std::string ZeroPadNumber(double number, int digits) {
  const double shifted = std::abs(number) < 1e10 ? number + 2e10 : 2e10;
  const std::string text = std::to_string(static_cast<std::int64_t>(shifted));
  return text.substr(text.size() - digits);
}

std::string ZeroPadNumber(std::string_view text, int digits) {
  return ZeroPadNumber(NumberValue(text), digits);
}

std::string DoubleToText(double value) {
  return value < 0 ? NumberText(value) : " " + NumberText(value);
}

std::string NumberText(double value) {
  const double size = std::abs(value);
  std::string text = size < PlainLimit ? PlainText(size) : UpperCase(ExponentText(size));
  if (value < 0) text.insert(0, 1, '-');
  return text;
}

std::optional<std::string> NumberTextWithin(double value, int width) {
  if (!(std::abs(value) < PlainLimit)) return std::nullopt;
  std::string text = NumberText(value);
  if (Length(text) <= width) return text;
  const std::size_t point = text.find('.');
  if (point > static_cast<std::size_t>(width)) return std::nullopt;
  text.resize(width);
  while (text.size() > point && (text.back() == '0' || text.back() == '.')) text.pop_back();
  return text.empty() || text == "-" ? "0" : text;
}

std::optional<std::string> RoundedTextWithin(double value, int width) {
  return NumberTextWithin(RoundByScale(value, 100000), width);
}

int CountMaskDecimals(std::string_view mask) {
  const auto point = mask.find('.');
  return point == None ? 0 : static_cast<int>(std::ranges::count(mask.substr(point), '#'));
}

std::string FormatNumberByMask(double value, std::string_view mask) {
  if (mask.empty() || !(std::abs(value) < PlainLimit)) return std::string(mask);
  const int decimalCount = CountMaskDecimals(mask);
  const double half = 0.5 / std::pow(10, decimalCount);
  const std::string text = NumberText(value >= 0 ? value + half : value - half);

  const std::size_t point = std::min(text.find('.'), text.size());
  std::string whole = text.substr(0, point);
  if (decimalCount == 0 && (whole.empty() || whole == "-")) whole += '0';
  std::string decimals = text.substr(std::min(point + 1, text.size()));
  decimals.resize(ShownDecimals, '0');

  const auto result = ApplyNumberMask(whole, decimals, mask);
  const bool fits = result && (result->front() == ' ' || result->front() == '-');
  return fits ? *result : std::string(mask);
}

}  // namespace podesk

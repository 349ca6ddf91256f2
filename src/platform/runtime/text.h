#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace podesk {

inline std::string Blanks(int count) { return std::string(count > 0 ? count : 0, ' '); }

inline int Length(std::string_view text) { return static_cast<int>(text.size()); }

inline bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// Without trailing blanks.
inline std::string_view TrimText(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view TrimBothEnds(std::string_view text);

// Cut or padded with blanks on the right to exactly `width`.
std::string FitText(std::string_view text, int width);

// Padded with blanks on the left to at least `width`.
std::string AlignRight(std::string_view text, int width);

// Centred in, or cut to, exactly `width`.
std::string CentreInWidth(std::string_view text, int width);

// The left margin that centres the text in the width.
int CentreOffset(int width, std::string_view text);

char UpperCase(char character);
std::string UpperCase(std::string_view text);

// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

template <typename... Texts>
std::string Join(const Texts&... texts) {
  std::string joined;
  ((joined += texts), ...);
  return joined;
}

// Digits with blanks around them, or all blanks, become right-aligned digits with leading zeros in
// the same length. Any other text is unchanged.
std::string ZeroFillNumber(std::string_view text);

// The last two digits of a number that is not negative.
inline std::string TwoDigits(long number) { return std::to_string(100 + number % 100).substr(1); }

// Whether a code is left out: it holds nothing but zeros and blanks.
inline bool IsZeroOrBlank(std::string_view code) {
  return code.find_first_not_of("0 ") == std::string_view::npos;
}

// The decimal number with which the text begins, after any blanks; 0 when there is none.
double NumberValue(std::string_view text);

// The nearest integer, halves going to the even one. Held within the range of int; 0 for a NaN.
int NearestInteger(double value);

}  // namespace podesk

#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace podesk {

// Rounds half away from zero to 1/scale.
double RoundByScale(double value, double scale);

inline double RoundToCents(double value) { return RoundByScale(value, 100); }

// Whether an amount or quantity is too small to count: below half a hundredth.
inline bool IsNegligible(double value) { return std::abs(value) < 0.005; }

// The last `digits` digits of the whole number, with leading zeros.
std::string ZeroPadNumber(double number, int digits);
std::string ZeroPadNumber(std::string_view text, int digits);

// The shortest text of the value with at most five decimals, the rest cut off. It begins with a
// blank or a minus sign and has no zero before the point. A huge value has an exponent.
std::string DoubleToText(double value);

// As DoubleToText, without the blank.
std::string NumberText(double value);

// NumberText with as many decimals as `width` has room for. Nothing when the whole part is too
// long.
std::optional<std::string> NumberTextWithin(double value, int width);

// The same after rounding to five decimals: a computed number as a field holds it.
std::optional<std::string> RoundedTextWithin(double value, int width);

int CountMaskDecimals(std::string_view mask);

// The value in a mask such as "#,###.##", whose first position is for the sign. A value that does
// not fit gives the mask itself.
std::string FormatNumberByMask(double value, std::string_view mask);

}  // namespace podesk

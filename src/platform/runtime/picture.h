#pragma once

// Formatted print. In a picture "!" takes the first character of a text, a run from one backslash
// to the next takes a text in the run's width, and a run of "#" takes a number, right-aligned and
// rounded to the "#" behind its "."; a "," in the run groups the thousands. Every other character
// prints as it stands. The values fill the fields from left to right.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace podesk {

class PictureValue {
 public:
  PictureValue(std::string_view text) : value_(text) {}
  PictureValue(const std::string& text) : value_(text) {}
  PictureValue(const char* text) : value_(text) {}
  PictureValue(double number) : value_(number) {}
  PictureValue(int number) : value_(static_cast<double>(number)) {}
  PictureValue(char) = delete;

  std::string_view Text() const;
  double Number() const;

 private:
  std::variant<std::string_view, double> value_;
};

// For listings: a number that is too wide for its field prints in full and moves the rest along.
std::string FormatPicture(std::string_view picture, std::initializer_list<PictureValue> values);

// For screens and forms: always as long as the picture. A number that is too wide gives up its
// commas, then its decimals, and is otherwise shown as asterisks.
std::string FitPicture(std::string_view picture, std::initializer_list<PictureValue> values);

}  // namespace podesk

#pragma once

// The columns of a form's item lines, which a company places to suit its stationery.

#include <array>
#include <string>
#include <vector>

#include "reports/shared/print_texts.h"
#include "reports/shared/printout.h"

namespace podesk::reports {

inline constexpr int FormFieldCount = 8;

struct FormColumn {
  int Column = 0;  // Below 1: the field is not printed.
  PrintWidth Mode = PrintWidth::Special;
};
using FormColumnLayout = std::array<FormColumn, FormFieldCount>;

// The print mode that a layout's flag stands for.
inline PrintWidth ModeOfFlag(std::string_view flag) {
  return flag == "N" ? PrintWidth::Special : PrintWidth::Wide;
}

// What a line has in one field. A text gives way to the next column; a number is never cut.
struct FormField {
  std::string Text;
  bool IsNumber = false;
};
using FormLine = std::array<FormField, FormFieldCount>;

inline FormField AsText(std::string_view text) { return {std::string(text)}; }

// Right-aligned in exactly `width`; blanks for zero. Decimals give way to the width, and a number
// that is still too wide is shown as asterisks.
FormField FitNumberToField(double value, int width, Decimals decimals = Decimals::AsTheyAre);

inline FormField AsQuantity(double value) { return FitNumberToField(value, 7); }
inline FormField AsCost(double value) { return FitNumberToField(value, 9, Decimals::AtLeastTwo); }
inline FormField AsExtension(double value) {
  return FitNumberToField(value, 10, Decimals::AtLeastTwo);
}

// Prints lines by a layout, and switches the printer's mode from column to column.
class ColumnPrinter {
 public:
  ColumnPrinter(Printout& printout, const FormColumnLayout& layout);

  void StartForm() { mode_ = PrintWidth::Wide; }
  void Print(const FormLine& line);

 private:
  struct PlacedField : FormColumn {
    int Field = 0;
  };

  Printout& printout_;
  std::vector<PlacedField> fieldOrder_;
  PrintWidth mode_ = PrintWidth::Wide;  // The one to end before the next is started.
};

}  // namespace podesk::reports

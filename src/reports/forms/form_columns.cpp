/*
 * Prints the item lines of a form in columns whose place and print mode come from a layout. The
 * constructor sorts the printed fields from left to right, and Print relies on that order to cut a
 * text where the next column begins. The last mode sent is remembered from line to line, so that
 * it can be ended before another starts.
 */
#include "reports/forms/form_columns.h"

#include <algorithm>

#include "common/numbers.h"
#include "platform/runtime/picture.h"

namespace podesk::reports {
namespace {

std::string NumberInWidth(double value, int width, Decimals decimals) {
  if (std::abs(value) < 0.0005) return Blanks(width);
  const auto text = NumberTextWithin(value, width);
  if (!text) return std::string(width, '*');
  const std::size_t point = text->find('.');
  // "12.5" has one decimal and goes through the picture to become "12.50", while "12.345" keeps
  // all three. The picture needs a width of at least 3.
  const bool hasCents = point != std::string::npos && text->size() - point > 2;
  if (decimals == Decimals::AsTheyAre || hasCents) return AlignRight(*text, width);
  return FitPicture(std::string(width - 3, '#') + ".##", {value});
}

}  // namespace

FormField FitNumberToField(double value, int width, Decimals decimals) {
  return {.Text = NumberInWidth(value, width, decimals), .IsNumber = true};
}

ColumnPrinter::ColumnPrinter(Printout& printout, const FormColumnLayout& layout)
    : printout_(printout) {
  for (int field = 0; field < FormFieldCount; ++field) {
    if (layout[field].Column >= 1) fieldOrder_.push_back({layout[field], field});
  }
  std::ranges::stable_sort(fieldOrder_, {}, &PlacedField::Column);
}

void ColumnPrinter::Print(const FormLine& line) {
  for (auto place = fieldOrder_.begin(); place != fieldOrder_.end(); ++place) {
    printout_.Tab(place->Column);
    // The first column sends its mode even if it is unchanged, so a line does not depend on how
    // the one before it ended.
    if (place == fieldOrder_.begin() || place->Mode != mode_) {
      printout_.EndMode(mode_);
      printout_.StartMode(place->Mode);
      mode_ = place->Mode;
    }
    const FormField& field = line[place->Field];
    std::string_view text = field.Text;
    // With the next column at 40 and printing at 12, a text gets 28 characters. The lower limit of
    // 0 covers a number that has already run past the next column.
    if (const auto next = place + 1; !field.IsNumber && next != fieldOrder_.end()) {
      text = text.substr(0, std::max(next->Column - printout_.Column(), 0));
    }
    printout_.Print(text);
  }
  printout_.Line();
}

}  // namespace podesk::reports

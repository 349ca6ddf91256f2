#pragma once

// What follows the first pass of forms: the user looks at them, reprints some, and then posts or
// cancels.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/forms/form_job.h"

namespace podesk::reports {

// What the programs word differently.
struct FormTexts {
  char LeftAlignmentMark = ' ';
  std::string_view OptionsTitle, ReprintItem, PostItem;
  std::string_view NoneInRange;
};

struct PrintedForms {
  std::vector<std::string> OrderNumbers;  // In the order printed.
  bool OnPrinter = false;
  // Prints again the order at that index, whose header is given as it now stands.
  std::function<void(FormJob&, std::size_t index, const Record& header)> Reprint;
};

// True when the user chooses to post. An order that has been deleted is not reprinted.
bool OfferReprintAndPosting(Frame& frame, const FormTexts& texts, const PrintedForms& printed);

}  // namespace podesk::reports

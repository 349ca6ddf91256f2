#pragma once

// What the posting of changes and the purge show and print alike.

#include <string_view>

#include "reports/shared/report_pages.h"

namespace podesk::changes {

// In the middle of the screen: the number at that column, behind the label.
void ShowOrderInWork(Frame& frame, std::string_view label, int column, std::string_view number);

// Closes the output. Only paper is fed to the end of the page.
void FinishListing(reports::Printout& printout, reports::ReportPages& pages);

}  // namespace podesk::changes

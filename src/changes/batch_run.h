#pragma once

// What the posting of changes and the purge show and print alike.

#include <string_view>

#include "reports/shared/report_pages.h"

namespace podesk::changes {

inline constexpr std::string_view ReturnToMenuHelp = "<Esc> = Return to Menu";

// Clears the screen to the title, the text in the middle and the key help.
void ShowWindow(Frame& frame, std::string_view text, std::string_view keyHelp);

// As ShowWindow, until the user presses Esc.
void ShowUntilEsc(Frame& frame, std::string_view text, std::string_view keyHelp);

// In the middle of the screen: the number at that column, behind the label.
void ShowOrderInWork(Frame& frame, std::string_view label, int column, std::string_view number);

// Closes the output. Only paper is fed to the end of the page.
void FinishListing(reports::Printout& printout, reports::ReportPages& pages);

}  // namespace podesk::changes

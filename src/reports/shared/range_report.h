#pragma once

// How the reports over a range begin and end.

#include <functional>
#include <string>
#include <string_view>

#include "reports/shared/report_pages.h"

namespace podesk::reports {

// For headings: the value of a range's end, or that it is open.
std::string BeginningText(const SelectionCriterion& range);
std::string EndingText(const SelectionCriterion& range);

// The report's title and its first range.
PageHeading RangeHeading(const ReportHandOver& report);

// Shows what the report is working on, behind the text of the status window.
void ShowCurrentKey(Frame& frame, int column, std::string_view key);

// The key that answers "NO ITEMS WITHIN SPECIFIED RANGE".
struct ReenterKey {
  Key Code;
  std::string_view Name;
};

// Runs `print`, which gives false when the user aborts, on one snapshot of the files. True when the
// report is ready for its totals. An aborted or empty one leads back to report selection instead,
// or to the viewer if it has pages to show.
bool PrintRange(Frame& frame, ReportPages& pages, ReenterKey key,
                const std::function<bool()>& print);

}  // namespace podesk::reports

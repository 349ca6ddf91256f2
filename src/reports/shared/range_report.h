#pragma once

// How the reports over a range begin and end.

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

// These lead back to report selection; pages of an aborted report are shown first.
void EndAbortedReport(Frame& frame, ReportPages& pages);
void EndEmptyReport(Frame& frame, Key key, std::string_view keyHelp);

}  // namespace podesk::reports

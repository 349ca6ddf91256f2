/*
 * Supplies what reports over a range share: heading texts for both ends of the first criterion, a
 * progress text in the status row, and the run of the print callback. PrintRange goes by the
 * callback's result and the page count. Either the caller may go on to its totals, or the next
 * program has already been chosen here.
 */
#include "reports/shared/range_report.h"

#include "common/dates.h"

namespace podesk::reports {
namespace {

std::string BoundText(const SortField& field, const SelectionValue& bound,
                      std::string_view openText) {
  const std::string& value = bound.Value;
  if (bound.Open) return std::string(openText);
  if (field.Type != SortType::Date) return value;
  // A hand-over from a damaged file may hold less than a whole date.
  const std::string date = FitText(value, 6);
  // Year, month and day become month, day and year: 240131 is passed on as 013124.
  return DateDisplayText(date.substr(2) + date.substr(0, 2));  // From YYMMDD.
}

void ReturnToReportSelection(Frame& frame) {
  frame.TransferTo(frame.HandedOver<ReportHandOver>().CallingProgram);
}

}  // namespace

std::string BeginningText(const SelectionCriterion& range) {
  return BoundText(range.Field, range.Lower, "<FIRST>");
}

std::string EndingText(const SelectionCriterion& range) {
  return BoundText(range.Field, range.Upper, "<LAST>");
}

PageHeading RangeHeading(const ReportHandOver& report) {
  return {.Title = report.ReportTitle,
          .LeftText = "BEGINNING RANGE: " + BeginningText(report.Criteria[0]),
          .RightText = "ENDING RANGE: " + EndingText(report.Criteria[0])};
}

void ShowCurrentKey(Frame& frame, int column, std::string_view key) {
  frame.Display().Write(StatusRow, column, key, frame.Colours().Accent);
}

bool PrintRange(Frame& frame, ReportPages& pages, ReenterKey key,
                const std::function<bool()>& print) {
  bool complete = false;
  frame.ReadSnapshot([&] { complete = print(); });
  // A complete run without a page means that nothing lay in the range, since the first line would
  // have started one.
  if (complete && pages.PageCount() > 0) return true;
  if (complete) {
    frame.OpenStatusWindow("NO ITEMS WITHIN SPECIFIED RANGE");
    frame.ShowMessageLine(Join(key.Name, " = Re-enter Selections"));
    WaitUntilKey(frame.Services(), key.Code);
  }
  ReturnToReportSelection(frame);
  // Comes after the return to report selection, so that the viewer takes precedence when there are
  // pages to show.
  pages.TransferToViewer();
  return false;
}

}  // namespace podesk::reports

#pragma once

#include <string>
#include <vector>

#include "reports/shared/printout.h"

namespace podesk::reports {

enum class HeadingStyle {
  Report,   // With the time of day.
  Listing,  // Without it, and with an empty line under the sub-titles.
};

struct PageHeading {
  std::string Title;
  int Width = 132;
  HeadingStyle Style = HeadingStyle::Report;
  std::string LeftText, MiddleText, RightText;  // The line of sub-titles, if there are any.
  std::vector<std::string> ColumnHeadings;
};

// The pages of a listing. The line count follows what is really printed, so every page is exactly
// as long as the paper. Paper too short for the heading and one line more is taken to have the
// usual 66 lines.
class ReportPages {
 public:
  // The printout must outlive the pages.
  ReportPages(Frame& frame, Printout& printout, PageHeading heading);

  // 0 until the first heading.
  int PageCount() const { return pageCount_; }

  // Feeds the current page to its end, if there is one, and starts the next.
  void PrintReportPageHeading();

  // Starts a page when there is none yet, or when the line count plus `lines` is above the page
  // length. True when it did.
  bool BreakAt(int lines);

  // As AskAbortPrint. When the user aborts, the output is ended and closed.
  bool CheckAbortPrint();

  // Feeds the last page to its end, and ends and closes the output.
  void FinishReportPage();

  // Unless the output went to a printer or has no page, the viewer is to show it next.
  void TransferToViewer();

 private:
  // The number on its page of the line that is printed next.
  int LineCount() const { return static_cast<int>(printout_.Lines() - pageStart_) + 1; }
  void FitPageToHeading();
  void FeedPage();
  Printout& Centre(std::string_view text);
  void PrintSubTitles();

  Frame& frame_;
  Printout& printout_;
  PageHeading heading_;
  int pageCount_ = 0;
  std::int64_t pageStart_ = 0;
  int pageSize_, pageLength_;
};

}  // namespace podesk::reports

/*
 * Lays a listing out on pages by counting the lines the printout has really taken. BreakAt asks
 * whether the next lines still fit and, if not, has the heading printed, which first fills up the
 * old page and then notes where the new one starts. Later counts are measured from that start, so
 * lines printed directly to the printout are counted too.
 */
#include "reports/shared/report_pages.h"

#include "platform/runtime/picture.h"

namespace podesk::reports {

namespace {

constexpr int UsualPageSize = 66;

}  // namespace

ReportPages::ReportPages(Frame& frame, Printout& printout, PageHeading heading)
    : frame_(frame),
      printout_(printout),
      heading_(std::move(heading)),
      pageSize_(printout.PageSize()),
      pageLength_(printout.PageLength()) {}

void ReportPages::PrintReportPageHeading() {
  FeedPage();
  // Has to stand between the feed and the first heading line: LineCount gives 1 from here on.
  pageStart_ = printout_.Lines();
  ShowAbortPrintHint(frame_);

  const CommonBlock& common = frame_.Common();
  // Counted up only after FeedPage, which must still find 0 on the first page to feed nothing.
  const std::string page = FormatPicture("PAGE ###", {++pageCount_});
  printout_.Print(common.DateText);
  // Ends the page number in the last column: 8 characters on a width of 132 start at column 125.
  Centre(heading_.Title).Tab(heading_.Width - Length(page) + 1).Line(page);
  if (heading_.Style == HeadingStyle::Report) printout_.Print(frame_.Services().TimeOfDay());
  Centre(common.CompanyName).Line();
  if (printout_.Device() != OutputDevice::Screen &&
      frame_.Services().Area().Read(Shared::SharedByte24) == 1) {
    Centre(common.CompanyAddress).Line();
    Centre(common.CompanyCityLine).Line();
  }
  PrintSubTitles();

  const std::string rule(heading_.Width, '=');
  printout_.Line(rule);
  for (const std::string& line : heading_.ColumnHeadings) printout_.Line(line);
  if (!heading_.ColumnHeadings.empty()) printout_.Line(rule);
  if (pageCount_ == 1) FitPageToHeading();
}

// Otherwise every line would start a page of its own.
void ReportPages::FitPageToHeading() {
  if (LineCount() + 1 <= pageLength_) return;
  // Keeps the old margin, so it must come before pageSize_ changes: size 10 and length 6 become 66
  // and 62.
  pageLength_ = UsualPageSize - (pageSize_ - pageLength_);
  pageSize_ = UsualPageSize;
}

void ReportPages::PrintSubTitles() {
  const std::string& right = heading_.RightText;
  if (heading_.LeftText.empty() && heading_.MiddleText.empty() && right.empty()) return;
  printout_.Print(heading_.LeftText);
  Centre(heading_.MiddleText);
  if (!right.empty()) printout_.Tab(heading_.Width - Length(right) + 1);
  printout_.Line(right);
  if (heading_.Style == HeadingStyle::Listing) printout_.Line();
}

bool ReportPages::BreakAt(int lines) {
  if (pageCount_ > 0 && LineCount() + lines <= pageLength_) return false;
  PrintReportPageHeading();
  return true;
}

bool ReportPages::CheckAbortPrint() {
  if (!AskAbortPrint(frame_)) return false;
  printout_.SendPrinterControlTexts();
  if (printout_.Device() != OutputDevice::Screen) FeedPage();
  printout_.Close();
  return true;
}

void ReportPages::FinishReportPage() {
  FeedPage();
  printout_.EndPrintJob();
}

void ReportPages::TransferToViewer() {
  if (!printout_.ToPrinter() && pageCount_ > 0) frame_.TransferTo(BridgeProgram);
}

void ReportPages::FeedPage() {
  // After 60 lines on a page of 66, LineCount is 61 and 6 empty lines follow.
  if (pageCount_ > 0) printout_.EmptyLines(pageSize_ - LineCount() + 1);
}

Printout& ReportPages::Centre(std::string_view text) {
  if (text.empty()) return printout_;
  return printout_.Tab(CentreOffset(heading_.Width, text)).Print(text);
}

}  // namespace podesk::reports

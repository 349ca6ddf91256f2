/*
 * Prints the job-cost rows of one order as a table with headings, a line per row and a line of
 * totals. The rows are read in one go, so the totals are summed from the very records that were
 * printed. The constructor settles the levels in use and the list of amounts, and headings, rows
 * and totals follow these, so that retention adds its column to all of them. Room is asked for
 * before each part, and a break between rows repeats the order number but not the column headings.
 */
#include "reports/open_orders/job_cost_block.h"

#include "platform/runtime/picture.h"
#include "records/control.h"
#include "records/order_line.h"
#include "reports/shared/print_texts.h"

namespace podesk::reports {
namespace {

using namespace JobCostLine;

// Six amounts of 10 with a space between them take 65 columns, 57 to 121; the 11 of the retention
// bring the line to the 132 of the rule.
constexpr int LevelsWidth = 25, TypeColumn = 27, TotalsColumn = 48, AmountColumn = 57;
constexpr int AmountWidth = 10, RuleLength = 132;

constexpr std::string_view FirstHeading =
    "|---- JC   LEVELS -----| TRN UNT                        "
    "|----------- UNITS ------------| |----------- AMOUNT -----------|";
constexpr std::string_view SecondHeading =
    "TYP TYP DESCRIPTION              "
    "ORIGINAL  REMAINING    SHIPPED   ORIGINAL  REMAINING    SHIPPED";

// A missing control record counts as no retention.
bool ReadRetentionFlag(Frame& frame) {
  const Record* control = frame.File(Slot::Control).Find(JobCostControlRecord::Id);
  return control != nullptr && (*control)[JobCostControlRecord::RetentionOption] == 'Y';
}

std::string BuildJobCostLevelHeading(const std::vector<JobCostLevel>& levels) {
  std::string heading;
  for (const JobCostLevel& level : levels) heading += FitText(level.Name, level.Length) + ' ';
  return FitText(heading, LevelsWidth);
}

// A level's start counts from 1 but Part counts from 0, so a level of length 3 that starts at 4 is
// cut from offset 3. The underscore depends on the text joined so far, so there is none at the
// front.
std::string JoinJobCostLevelCodes(const std::vector<JobCostLevel>& levels, const Record& row) {
  std::string codes;
  for (const JobCostLevel& level : levels) {
    codes += Join(codes.empty() ? "" : "_", row[JobCostKey.Part(level.Start - 1, level.Length)]);
  }
  return codes;
}

std::string RightJustifyAmount(std::string_view text) {
  return AlignRight(TrimText(text), AmountWidth);
}

}  // namespace

JobCostBlock::JobCostBlock(Frame& frame, Printout& printout, ReportPages& pages,
                           const JobCostLevels& levels)
    : printout_(printout),
      pages_(pages),
      file_(frame.File(Slot::JobCostLines)),
      levels_(levels.begin(), levels.end()),
      retention_(ReadRetentionFlag(frame)),
      amounts_{UnitsOrdered,  UnitsRemaining,  UnitsToReceive,
               AmountOrdered, AmountRemaining, AmountToReceive} {
  // A level of length 0 would still add a space to the heading and an underscore to the codes.
  std::erase_if(levels_, [](const JobCostLevel& level) { return level.Length == 0; });
  if (retention_) amounts_.push_back(Retention);
}

void JobCostBlock::PrintJobCostBlock(std::string_view orderNumber) {
  const std::vector<Record> rows = file_.ReadAll(orderNumber);
  if (rows.empty()) return;
  // Keeps the three heading lines together with the first row.
  BreakAt(4, "PO NO.: ", orderNumber);
  PrintHeadings();
  for (const Record& row : rows) {
    BreakAt(1, "PO NO. ", orderNumber);
    PrintRow(row);
  }
  // Keeps the rule and the totals on one page.
  BreakAt(2, "PO NO.: ", orderNumber);
  PrintTotals(rows);
}

void JobCostBlock::BreakAt(int lines, std::string_view label, std::string_view orderNumber) {
  if (pages_.BreakAt(lines)) printout_.Line(Join(label, orderNumber, " (cont)"));
}

void JobCostBlock::PrintHeadings() {
  printout_.Line(FirstHeading);
  printout_.Print(BuildJobCostLevelHeading(levels_)).Print(SecondHeading);
  printout_.Line(retention_ ? "  RETENTION" : "");
  printout_.Line(std::string(RuleLength, '-'));
}

void JobCostBlock::PrintRow(const Record& row) {
  printout_.Print(JoinJobCostLevelCodes(levels_, row)).Tab(TypeColumn);
  printout_.Print(FormatPicture(R"(!   \\ \                     \)",
                                {row.Text(CostType), row[UnitCode], row[Description]}));
  PrintAmounts([&](NumericText amount) { return RightJustifyAmount(row.Text(amount)); });
}

// Rows show the stored text of an amount, while the totals add its numeric value and format the
// sum anew.
void JobCostBlock::PrintTotals(const std::vector<Record>& rows) {
  PrintAmounts([](NumericText) { return std::string(AmountWidth, '-'); });
  printout_.Tab(TotalsColumn).Print("Totals:");
  PrintAmounts([&](NumericText amount) {
    double total = 0;
    for (const Record& row : rows) total += row[amount];
    return AmountInWidth(total, AmountWidth);
  });
}

// Ends the line with a text in each amount's column.
void JobCostBlock::PrintAmounts(const std::function<std::string(NumericText)>& textOf) {
  printout_.Tab(AmountColumn).Print(textOf(amounts_.front()));
  for (const NumericText amount : std::span(amounts_).subspan(1)) {
    printout_.Print(" ").Print(textOf(amount));
  }
  printout_.Line();
}

}  // namespace podesk::reports

/*
 * Shows the order's job-cost rows in a grid, with the vendor, the order number and two totals
 * below it. Painting and every edit go through the same routine for the totals, which asks the
 * receipt for them anew, so no sum is kept here that could fall behind the rows.
 */
#include "selection/job_cost_screen.h"

#include "frame/form_editor.h"
#include "platform/terminal/glyphs.h"
#include "records/job_cost.h"
#include "records/selection_rows.h"

namespace podesk::selection {
namespace {

constexpr int FirstBottomRow = 19, LastBottomRow = 23;
constexpr int BottomTextWidth = 29, TotalsColumn = 57, TotalsWidth = 23;

}  // namespace

DistributionScreen::DistributionScreen(Frame& frame, SelectionCommon& tables, Receipt& receipt)
    : SelectionScreen(ScreenNo::JobCost, tables.Actions, frame, tables.JobCosting, tables.JobCost,
                      receipt.JobCost(), LevelCode::Description),
      texts_(tables.JobCostTexts),
      receipt_(receipt) {
  Bind(Key::F2, [this] { ClearRow(); });
  Bind(Key::F3, [this] { CopyFieldFromAbove(Table()[CurrentField()].Place); });
  Bind(Key::F4, [this] { ShowFullDescriptions(JobCostField::Description); });
  Bind(Key::F9, [this] { InsertBlankRow(); });
}

// The field does not matter: both totals are drawn again after an edit in any of them.
void DistributionScreen::Edited(int /*field*/) { ShowSelectionTotals(); }

void DistributionScreen::PaintScreen() {
  using namespace ReceiptHeader;
  PaintJobCostGrid(texts_.ScreenTitle);
  Screen& screen = Owner().Display();
  const Palette& colours = Owner().Colours();
  const Record& header = receipt_.Header();
  int row = FirstBottomRow;
  // The empty third text paints row 21 in the same colours as the two above it.
  for (const std::string& text : {Join("VENDOR  : ", header[Spanning(VendorKey, VendorName)]),
                                  Join("P.O. NO.: ", header[OrderNumber]), std::string()}) {
    screen.Write(row++, 1, FitText(text, BottomTextWidth), colours.Reverse);
  }
  // Clears columns 57 to 79 of rows 19 to 23, with a border in column 56.
  for (row = FirstBottomRow; row <= LastBottomRow; ++row) {
    screen.Write(row, TotalsColumn - 1, Glyph::Vertical, colours.Accent);
    screen.Blank(row, TotalsColumn, TotalsWidth, colours.Reverse);
  }
  // Has to follow the clearing above, which would otherwise wipe the totals out.
  ShowSelectionTotals();
  ShowStatusLines(Owner(), texts_.HelpLine);
}

void DistributionScreen::ShowSelectionTotals() {
  Screen& screen = Owner().Display();
  const ColourPair colours = Owner().Colours().Reverse;
  screen.Write(FirstBottomRow, TotalsColumn, TotalText("J/C TOTAL:", receipt_.ShownJobCostTotal()),
               colours);
  // Stands in the last row, 23, so rows 20 to 22 between the totals stay blank.
  screen.Write(LastBottomRow, TotalsColumn, TotalText("FULL ORDR:", receipt_.ShownOrderTotal()),
               colours);
}

}  // namespace podesk::selection

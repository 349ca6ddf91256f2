/*
 * Lets the buyer spread an order's cost in the grid that JobCostGrid provides, and shows the
 * vendor, the order number and two totals below it. Rows and totals both come from the draft. An
 * edit of the last amount field and the clearing of a row are each followed by UpdateJobCostTotal,
 * because the figure on the screen is plain text that has to be written again.
 */
#include "entry/distribution_screen.h"

#include "entry/totals_box.h"
#include "frame/form_editor.h"
#include "records/job_cost.h"
#include "records/payables.h"

namespace podesk::entry {
namespace {

constexpr int AmountRemainingField = JobCostField::LastAmount;
// Under the grid.
constexpr int TopRow = 19, BottomRow = 23, NamesWidth = 29;

}  // namespace

DistributionScreen::DistributionScreen(Frame& frame, const EntryScreenTables& tables,
                                       OrderDraft& draft)
    : JobCostGrid(frame, tables.JobCost, tables.JobCostLayout, draft.JobCostRows(),
                  LevelCode::Name),
      draft_(draft) {
  Bind({Key::Esc, Key::Alt1, Key::Alt2}, [this] { Finish(); });
  Ignore({Key::Alt4, Key::F5});
  Bind(Key::F2, [this] {
    ClearRow();
    UpdateJobCostTotal();
  });
  Bind(Key::F3, [this] { CopyFromAbove(); });
  Bind(Key::F4, [this] { ShowFullDescriptions(JobCostField::Description); });
  Bind(Key::F9, [this] { InsertBlankRow(); });
}

void DistributionScreen::PaintScreen() {
  PaintJobCostGrid("PURCHASE ORDER ENTRY - Screen 4 of 4");
  Screen& screen = Owner().Display();
  const ColourPair colours = Owner().Colours().Reverse;
  const Record& header = draft_.Header();
  int row = TopRow;
  // The empty third text paints row 21, so that rows 19 to 21 share one coloured ground 29 columns
  // wide.
  for (const std::string& text :
       {Join("VENDOR:  ", header[OrderHeader::VendorBlock.Name]),
        Join("P.O.:    ", header[OrderHeader::OrderNumber]), std::string()}) {
    screen.Write(row++, 1, FitText(text, NamesWidth), colours);
  }
  UpdateJobCostTotal();
  // Rows 20 to 22, between the totals in rows 19 and 23, get the same ground.
  for (row = TopRow + 1; row < BottomRow; ++row)
    screen.Blank(row, TotalsColumn, TotalWidth, colours);
  ShowTotal(Owner(), BottomRow, TotalsColumn, "INV TOTAL:", draft_.InvoiceTotal());
  ShowStatusLines(Owner(), "<Alt-1>=Header Screen, <Alt-2>=Line Item Screen");
}

void DistributionScreen::Edited(int field) {
  if (field == AmountRemainingField) UpdateJobCostTotal();
}

std::string DistributionScreen::DefaultRetention() {
  return std::string(draft_.VendorRecord().Text(Vendor::Retention));
}

void DistributionScreen::CopyFromAbove() {
  const int field = CurrentField();
  // The cursor moves on when something was copied; in the last field it stays where it is.
  if (CopyFieldFromAbove(Table()[field].Place)) GoTo(std::min(field + 1, Table().LastField()));
}

void DistributionScreen::UpdateJobCostTotal() {
  ShowTotal(Owner(), TopRow, TotalsColumn, "J/C TOTAL:", draft_.JobCostTotal());
}

}  // namespace podesk::entry

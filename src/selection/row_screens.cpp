/*
 * Shows the line and serial rows of an order as grids, with the vendor, the numbers and the order
 * total beneath them. RowScreen paints the parts the two have in common, and the derived screens
 * decide where the cursor may rest and what an edit does. An edit on the line screen marks the
 * receipt's lines as changed, which later has the serial rows rebuilt, and refreshes the total at
 * once.
 */
#include "selection/row_screens.h"

#include <algorithm>

#include "frame/form_editor.h"
#include "platform/terminal/glyphs.h"
#include "records/selection_rows.h"

namespace podesk::selection {
namespace {

constexpr int FirstBottomRow = 21, LastBottomRow = 23;
constexpr int BottomTextWidth = 40, BarColumn = 42, TotalsColumn = 44, TotalsWidth = 36;

}  // namespace

RowScreen::RowScreen(ScreenNo number, ActionBar& actions, Frame& frame, const SelectionGrid& grid,
                     const SelectionScreenTexts& texts, Receipt& receipt, PagedRows& rows)
    : SelectionScreen(number, actions, frame, grid.Fields, rows),
      grid_(grid),
      texts_(texts),
      receipt_(receipt) {
  // The number is captured by value, since the parameter is gone by the time the key is pressed.
  Bind(Key::HotKey, [this, number] { ZoomSelectionField(number); });
}

void RowScreen::PaintScreen() {
  using namespace ReceiptHeader;
  PaintGrid(texts_.ScreenTitle, grid_.ScreenHeading);
  Screen& screen = Owner().Display();
  const Palette& colours = Owner().Colours();
  const Record& header = receipt_.Header();
  // Fills rows 21 to 23: a text on the left, a bar, and a blanked stretch on the right. The total
  // goes into that stretch on row 23, so it has to be written after this loop.
  int row = FirstBottomRow;
  for (const std::string& text :
       {Join("VENDOR  : ", header[VendorName]), Join("P.O. NO.: ", header[OrderNumber]),
        Join("INVOICE:  ", header[InvoiceNumber])}) {
    screen.Write(row, 1, FitText(text, BottomTextWidth), colours.Reverse);
    screen.Write(row, BarColumn, Glyph::Vertical, colours.Accent);
    screen.Blank(row++, TotalsColumn, TotalsWidth, colours.Reverse);
  }
  ShowSelectionTotals();
  ShowStatusLines(Owner(), texts_.HelpLine);
}

void RowScreen::ShowSelectionTotals() {
  Owner().Display().Write(LastBottomRow, TotalsColumn,
                          TotalText(OrderTotalLabel, receipt_.ShownLineSubtotal()),
                          Owner().Colours().Reverse);
}

LineScreen::LineScreen(Frame& frame, SelectionCommon& tables, Receipt& receipt)
    : RowScreen(ScreenNo::Lines, tables.Actions, frame, tables.Lines, tables.LineTexts, receipt,
                receipt.Lines()),
      tables_(tables) {}

// Moves the cursor on past the columns that are only shown, to the first one open for entry.
int LineScreen::ArriveAt(int field) { return std::max(field, tables_.LineEntryField); }

// No line can be added here, so what is typed below the last one must not reach the totals.
void LineScreen::Edited(int field) {
  ShownReceipt().SetLinesChanged();
  // Within the order's lines the edit stands, and the total is worked out again from the rows.
  if (HoldsLine(CurrentRow())) return ShowSelectionTotals();
  SetText(field, "");
  Refuse();
  GoTo(field);
}

void LineScreen::DrawField(FieldCursor cursor) {
  // Only rows that hold a line get the bar in place of the cost; the empty rows below them are
  // drawn as usual.
  const bool hidden = cursor.Field == tables_.UnitCostField &&
                      Owner().Options().ShowCostInSelection == 'N' && HoldsLine(cursor.Row);
  if (!hidden) return RowScreen::DrawField(cursor);
  const auto [row, column] = PlaceOf(cursor);
  Owner().Display().Fill(row, column, Table()[cursor.Field].ShownWidth(), Glyph::Horizontal,
                         Owner().Colours().Normal);
}

void LineScreen::HighlightCurrent() {
  const int row = PlaceOf({CurrentRow(), CurrentField()}).Row;
  // The whole row is coloured first, so that the highlight of the current field lies on top of it.
  Owner().Display().PaintCells(row, 1, Screen::Columns - 1, Owner().Colours().Field);
  RowScreen::HighlightCurrent();
}

bool LineScreen::HoldsLine(int row) {
  return (Rows().PageNumber() - 1) * RowCount() + row <= ShownReceipt().LineCount();
}

SerialScreen::SerialScreen(Frame& frame, SelectionCommon& tables, Receipt& receipt)
    : RowScreen(ScreenNo::Serials, tables.Actions, frame, tables.Serials, tables.SerialTexts,
                receipt, receipt.Serials()) {
  Bind(Key::F2, [this] { ClearRow(); });
}

int SerialScreen::ArriveAt(int field) {
  // An item key that is already filled in cannot be entered, so the cursor goes on to the serial
  // number. On a blank row the key can be typed.
  const bool fixed = field == SerialField::ItemKey && !IsBlank(Text(field));
  return fixed ? SerialField::SerialNumber : field;
}

}  // namespace podesk::selection

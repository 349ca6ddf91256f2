#pragma once

#include <string>
#include <string_view>

#include "frame/field_editor.h"
#include "frame/paged_rows.h"

namespace podesk {

// The label with the amount behind it, as totals stand under a grid.
std::string TotalText(std::string_view label, double amount);

// A screen that shows a page of rows, each with the same fields.
//
// To the keys of FieldEditor it adds: Up and Down within the page; PgUp and PgDn; Home and End to
// the page's first and last field and, from there, to the first and last page.
class GridEditor : public FieldEditor {
 public:
  // Paints the whole screen.
  void Repaint();
  // Paints it for the rows as they now stand, before the user comes to it.
  virtual void Open() { Repaint(); }

  // Runs the checks that the rows owe, on this screen, which opens for them. False when one fails:
  // the screen then stays, with the cursor on that field, to be resumed.
  bool PassesOwedChecks();

  // Blanks the rows that hold only what leaving their fields filled in while they were blank, so
  // that they are not kept.
  void PassOverDefaultedRows();

 protected:
  // The table and the rows must outlive the editor.
  GridEditor(Frame& frame, const FieldTable& table, PagedRows& rows,
             BackspaceStyle backspace = BackspaceStyle::ClosesGap);

  Record& Buffer(int row) override { return rows_.Row(row); }
  std::int64_t RowNumber(int row) const override;
  int ShowRowNumber(std::int64_t rowNumber) override;
  PagedRows& Rows() { return rows_; }

  // Paints everything but the fields.
  virtual void PaintScreen() = 0;

  // Clears the screen to the title and page number, a rule, the column headings and the empty
  // grid, which has a line or the sign of a date or account before every field but the first.
  void PaintGrid(std::string_view title, std::string_view headings, int pageColumn = 72,
                 int ruleWidth = Screen::Columns);

  // Shows that page, with the cursor in its first field.
  void GoToPage(int pageNumber);

  // What most grids bind to F2, F9 and F4.
  void ClearRow();
  void InsertBlankRow();
  void ShowFullDescriptions(int field);

  // For F3: copies `place` into the current row from the nearest row above in which the current
  // field is not blank. False, with the tone, when there is none.
  bool CopyFieldFromAbove(TextField place);

  // Whether the row with that number holds no `item` and only what a check of the row above
  // placed there, such as an item's second description, untouched by the buyer since.
  bool HoldsPlacedLine(const Record& row, std::int64_t rowNumber, TextField item) const {
    return IsOnlyClaimed(rowNumber) && IsBlank(row[item]);
  }
  // Blanks such a row and forgets its marks. Gives whether it was one.
  bool ClearPlacedLine(Record& row, std::int64_t rowNumber, TextField item);

 private:
  void GoToRow(int row);
  void GoHome();
  void GoToEnd();

  PagedRows& rows_;
};

}  // namespace podesk

/*
 * Edits rows that are spread over pages, of which the screen shows one at a time. A cursor row
 * counts from 1 on the current page, while ForgetRow and MoveTypedRows of the base class take
 * numbers that run through all pages; RowNumber and ShowRowNumber convert between the two. Methods
 * that clear or shift rows keep this bookkeeping in step with the data and then redraw what
 * changed. A change of page needs a full repaint, since page number and rows both differ.
 */
#include "frame/grid_editor.h"

#include <utility>

#include "platform/runtime/picture.h"
#include "platform/terminal/glyphs.h"

namespace podesk {

std::string TotalText(std::string_view label, double amount) {
  return Join(label, FitPicture("##,###,###.##", {amount}));
}

GridEditor::GridEditor(Frame& frame, const FieldTable& table, PagedRows& rows,
                       BackspaceStyle backspace)
    : FieldEditor(frame, table, rows.RowsPerPage(), backspace), rows_(rows) {
  Bind(Key::Up, [this] { GoToRow(CurrentRow() - 1); });
  Bind(Key::Down, [this] { GoToRow(CurrentRow() + 1); });
  Bind(Key::PgUp, [this] { GoToPage(rows_.PageNumber() - 1); });
  Bind(Key::PgDn, [this] { GoToPage(rows_.PageNumber() + 1); });
  Bind(Key::Home, [this] { GoHome(); });
  Bind(Key::End, [this] { GoToEnd(); });
}

void GridEditor::Repaint() {
  PaintScreen();
  ShowFields();
}

void GridEditor::PaintGrid(std::string_view title, std::string_view headings, int pageColumn,
                           int ruleWidth) {
  Screen& screen = Owner().Display();
  const Palette& colours = Owner().Colours();
  // The rules enclose the rows: with a first row of 5 and 15 rows to a page they lie on rows 4 and
  // 20. The table needs at least one field, and all fields are taken to start on the same row.
  const int top = Table().Fields.back().Row - 1;
  const int bottom = top + RowCount() + 1;
  screen.Clear(colours.Normal);
  screen.Write(1, CentreOffset(Screen::Columns, title) + 1, title, colours.Normal);
  screen.Write(1, pageColumn, FormatPicture("PAGE ##", {rows_.PageNumber()}), colours.Accent);
  for (const int row : {2, top, bottom}) {
    screen.Fill(row, 1, ruleWidth, Glyph::Horizontal, colours.Accent);
  }
  screen.Write(3, 1, FitText(headings, Screen::Columns), colours.Reverse);

  const ScreenField* previous = nullptr;
  for (const ScreenField& field : Table().Fields) {
    if (field.Skipped) continue;
    // Each separator belongs to the field on its right and takes the column just before it, so the
    // first shown field has none. Skipped fields never become the left neighbour.
    if (const ScreenField* left = std::exchange(previous, &field)) {
      const char sign = left->Type == FieldType::AccountFirst ? '-' : '/';
      for (int row = top + 1; row < bottom; ++row) {
        screen.Write(row, field.Column - 1, field.Continues ? sign : Glyph::Vertical,
                     colours.Accent);
      }
      // The parts of one date or account share a column of the grid, so the rules get no tee
      // between them.
      if (field.Continues) continue;
      screen.Write(top, field.Column - 1, Glyph::TeeDown, colours.Accent);
      screen.Write(bottom, field.Column - 1, Glyph::TeeUp, colours.Accent);
    }
  }
}

bool GridEditor::PassesOwedChecks() {
  if (!OwesChecks()) return true;
  Open();
  return CheckTypedFields();
}

void GridEditor::PassOverDefaultedRows() {
  const std::vector<std::int64_t> passedOver = PassedOverRows();
  if (passedOver.empty()) return;
  // The numbers run through all pages, so the clearing is done on a copy of all rows, which is put
  // back in one go with the same page current.
  std::vector<Record> rows = rows_.All();
  for (const std::int64_t number : passedOver) {
    // A number can lie beyond the rows that are held. There is nothing to clear then, but it is
    // still forgotten.
    if (number <= std::ssize(rows)) rows[number - 1].Clear();
    ForgetRow(number);
  }
  rows_.Assign(rows, rows_.PageNumber());
}

// With 15 rows to a page, row 4 of page 3 has number 2 * 15 + 4 = 34. The product is formed in 64
// bits.
std::int64_t GridEditor::RowNumber(int row) const {
  return std::int64_t{rows_.PageNumber() - 1} * RowCount() + row;
}

// The reverse of RowNumber, turning to the page if need be. Number 34 gives page 33 / 15 + 1 = 3
// and row 34 - 31 + 1 = 4. Taking off 1 first keeps number 30 on page 2.
int GridEditor::ShowRowNumber(std::int64_t rowNumber) {
  const auto pageNumber = static_cast<int>((rowNumber - 1) / RowCount() + 1);
  if (pageNumber != rows_.PageNumber()) {
    rows_.GoToPage(pageNumber);
    Repaint();
  }
  // RowNumber goes by the current page, so this must follow the change of page.
  return static_cast<int>(rowNumber - RowNumber(1) + 1);
}

void GridEditor::GoToPage(int pageNumber) {
  rows_.GoToPage(pageNumber);
  Repaint();
  GoToFirstField();
}

void GridEditor::ClearRow() {
  ForgetRow(RowNumber(CurrentRow()));
  Buffer(CurrentRow()).Clear();
  ShowRow(CurrentRow());
  Edited(CurrentField());
  GoTo(Table().FirstField);
}

void GridEditor::InsertBlankRow() {
  // Every row from here on gets a number one higher, so what is remembered by row number has to
  // shift as well.
  MoveTypedRows(RowNumber(CurrentRow()));
  rows_.InsertBlankRow(CurrentRow());
  Repaint();
  GoTo(Table().FirstField);
}

void GridEditor::ShowFullDescriptions(int field) {
  Screen& screen = Owner().Display();
  // The full values can run over the columns to their right, so the plain screen is kept to be put
  // back after F4.
  const SavedScreen plain(screen);
  for (int row = 1; row <= RowCount(); ++row) {
    const ScreenPlace place = PlaceOf({row, field});
    screen.Write(place.Row, place.Column, Buffer(row)[Table()[field].Place],
                 Owner().Colours().Reverse);
  }
  while (Owner().Services().ReadKey() != Key::F4) Refuse();
}

bool GridEditor::CopyFieldFromAbove(TextField place) {
  for (int row = CurrentRow() - 1; row >= 1; --row) {
    // Whether a row above counts is decided by the current field, though what is copied is
    // `place`, which may cover more than that field. The search ends at the top of the page and
    // does not go on to the page before.
    if (IsBlank(Buffer(row)[Table()[CurrentField()].Place])) continue;
    // Kept from before the copy, as TakeTyping is given the row's earlier state.
    const Record before = Buffer(CurrentRow());
    Buffer(CurrentRow()).Set(place, Buffer(row)[place]);
    ShowRow(CurrentRow());
    TakeTyping(CurrentField(), before);
    Edited(CurrentField());
    return true;
  }
  Refuse();
  return false;
}

bool GridEditor::ClearPlacedLine(Record& row, std::int64_t rowNumber, TextField item) {
  if (!HoldsPlacedLine(row, rowNumber, item)) return false;
  ForgetRow(rowNumber);
  row.Clear();
  return true;
}

void GridEditor::GoToRow(int row) {
  // Up on the first row and Down on the last do nothing; neither turns the page.
  if (row >= 1 && row <= RowCount()) GoTo({row, CurrentField()});
}

void GridEditor::GoHome() {
  const FieldCursor from{CurrentRow(), CurrentField()};
  // Read before the cursor moves, since the visit it belongs to is that of the field being left.
  const bool typed = Visit().Typed;
  GoToFirstField();
  // The first Home goes to the first field of the page, and a second one, with the cursor already
  // there, to page 1. If something was typed in the field, Home stays on the page.
  if (!typed && from == FieldCursor{CurrentRow(), CurrentField()}) GoToPage(1);
}

void GridEditor::GoToEnd() {
  const FieldCursor from{CurrentRow(), CurrentField()};
  GoToLastField();
  const bool wasThere = from == FieldCursor{CurrentRow(), CurrentField()};
  // Works like Home with the last field and the last page. On the last page it stops here, because
  // GoToPage would send the cursor back to the first field.
  if (wasThere && rows_.PageNumber() != rows_.PageCount()) GoToPage(rows_.PageCount());
}

}  // namespace podesk

/*
 * Recognises which data-entry sheet a screen shows and turns the cursor's place into a page, a row
 * and a field. The ScreenMap constructor gathers the sheets from the running program's own field
 * tables; Read then finds the sheet by its title and the field by its highlight, and returns them
 * as a SheetView. A view points into the map's list of sheets, so the map must outlive it, and the
 * view's methods need that pointer set.
 */
#include "fuzz/screen_map.h"

#include <variant>

#include "changes/change_grid.h"
#include "codes/screens.h"
#include "entry/order_entry.h"
#include "entry/screen_tables.h"
#include "selection/order_selection.h"
#include "selection/selection_layout.h"

namespace podesk::test {
namespace {

// A title counts only in these top rows, so the same words further down do not make a sheet.
constexpr int TitleRows = 2;

// Takes the number behind the last "PAGE " on the first row: "PAGE 3" gives 3. A sheet that shows
// no page number counts as page 1.
int PageShown(const Screen& screen) {
  const std::string line = screen.Line(1);
  const std::size_t page = line.rfind("PAGE ");
  return page == std::string::npos ? 1 : NearestInteger(NumberValue(line.substr(page + 5)));
}

bool ShowsTitle(const Screen& screen, std::string_view title) {
  for (int row = 1; row <= TitleRows; ++row) {
    if (screen.Line(row).find(title) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// Counts the row through all pages: row 3 of page 2, at 17 rows a page, is 1 * 17 + 3 = 20.
// Widening the page first keeps the product in 64 bits.
FieldSpot SheetView::SpotOf(FieldCursor cursor) const {
  return {Layout->Kind, std::int64_t{Page - 1} * Layout->RowsPerPage + cursor.Row, cursor.Field};
}

std::string SheetView::TextOf(const Screen& screen, FieldCursor cursor) const {
  const ScreenField& field = Layout->Fields[cursor.Field];
  // When the view has no cursor the comparison is false, and the field is read at its shown width.
  const int width = cursor == Cursor ? field.Place.Length : field.ShownWidth();
  std::string text;
  for (int column = field.Column; column < field.Column + width; ++column) {
    // The table gives the field's place in the first row of the page; rows count from 1, hence the
    // minus 1.
    text += screen.At(field.Row + cursor.Row - 1, column).Character;
  }
  return text;
}

// The parts of a date or an account, and the fields that stand on a label's row behind it.
std::vector<int> SheetView::UnitOf(int field) const {
  const FieldTable& fields = Layout->Fields;
  int first = field;
  while (fields[first].Continues && fields.Has(first - 1)) --first;
  // If fields 6 and 7 continue field 5, asking for 6 steps back to 5 and then collects 5, 6 and 7.
  // Has() stops both loops at the ends of the table.
  std::vector<int> unit = {first};
  while (fields.Has(unit.back() + 1) && fields[unit.back() + 1].Continues) {
    unit.push_back(unit.back() + 1);
  }
  return unit;
}

// Not symmetrical: the current field is taken at its whole length, the other as wide as it is
// shown. They must share a screen row, and fields that merely touch do not overlap.
bool SheetView::Covers(FieldCursor current, FieldCursor other) const {
  const ScreenField& shown = Layout->Fields[current.Field];
  const ScreenField& covered = Layout->Fields[other.Field];
  if (shown.Row + current.Row != covered.Row + other.Row) return false;
  return covered.Column < shown.Column + shown.Place.Length &&
         shown.Column < covered.Column + covered.ShownWidth();
}

// A program without a branch here leaves the map empty, and so does one whose common block holds
// another kind of extension, for which get_if gives null.
ScreenMap::ScreenMap(std::string_view program, Frame& frame) : highlight_(frame.Colours().Reverse) {
  CommonBlock& common = frame.Common();
  if (program == entry::EntryProgram) {
    if (const auto* tables = std::get_if<EntryScreenTables>(&common.Extension)) {
      // Screen 3 gets no sheet, so Read does not recognise it by its title.
      const std::string title = "PURCHASE ORDER ENTRY - Screen ";
      Add(title + "1 of 4", Sheet::Header, tables->HeaderFields);
      Add(title + "2 of 4", Sheet::Lines, tables->LineFields, entry::LineRowsPerPage);
      Add(title + "4 of 4", Sheet::JobCost, tables->JobCostLayout.Fields, JobCostRowsPerPage);
    }
  } else if (program == selection::SelectionProgram) {
    if (const auto* tables = std::get_if<SelectionCommon>(&common.Extension)) {
      Add(tables->HeaderTexts.ScreenTitle, Sheet::Receipt, tables->HeaderFields);
      Add(tables->LineTexts.ScreenTitle, Sheet::Lines, tables->Lines.Fields,
          selection::RowsPerPage);
      Add(tables->SerialTexts.ScreenTitle, Sheet::Serials, tables->Serials.Fields,
          selection::RowsPerPage);
      Add(tables->JobCostTexts.ScreenTitle, Sheet::JobCost, tables->JobCost.Fields,
          JobCostRowsPerPage);
    }
  } else if (program == "ITEMCHG") {
    constexpr int ChangeRows = 17;
    Add("ENTER LINE ITEM CHANGES", Sheet::Changes,
        changes::LayoutChangeScreen(common.Options).Columns, ChangeRows);
  } else if (program == "CODEFILE") {
    for (const codes::MaintenanceScreen& screen :
         {codes::OptionsScreen(), codes::FobScreen(), codes::ShipViaScreen(),
          codes::AdjustmentScreen()}) {
      Add(std::string(screen.Title), Sheet::Codes, screen.Table);
    }
  }
}

void ScreenMap::Add(std::string title, Sheet kind, const FieldTable& fields, int rowsPerPage) {
  sheets_.push_back({std::move(title), kind, fields, rowsPerPage});
}

std::optional<SheetView> ScreenMap::Read(const Screen& screen) const {
  // The first sheet added whose title is on the screen wins, so the order of the Add calls matters
  // if one title contains another.
  for (const SheetLayout& sheet : sheets_) {
    if (!ShowsTitle(screen, sheet.Title)) continue;
    SheetView view{.Layout = &sheet, .Page = PageShown(screen)};
    view.Cursor = FieldUnderCursor(screen, sheet);
    // A recognised sheet is returned even when no field has the cursor; the offset is then 0.
    if (view.Cursor)
      view.Offset = screen.Cursor()->Column - sheet.Fields[view.Cursor->Field].Column;
    return view;
  }
  return std::nullopt;
}

// Of the highlighted fields that reach the cursor, the one that begins first: a field shown whole
// may cover the next ones.
std::optional<FieldCursor> ScreenMap::FieldUnderCursor(const Screen& screen,
                                                       const SheetLayout& sheet) const {
  const std::optional<ScreenPlace> cursor = screen.Cursor();
  if (!cursor) return std::nullopt;
  std::optional<FieldCursor> found;
  for (int row = 1; row <= sheet.RowsPerPage; ++row) {
    for (int number = sheet.Fields.FirstField; number <= sheet.Fields.LastField(); ++number) {
      const ScreenField& field = sheet.Fields[number];
      // The whole length counts, not the shown width: a field at column 10 with length 5 reaches
      // columns 10 to 14.
      const bool reaches = field.Row + row - 1 == cursor->Row && cursor->Column >= field.Column &&
                           cursor->Column < field.Column + field.Place.Length;
      if (field.Skipped || !reaches) continue;
      // The colour is tested at the field's first cell, not at the cursor. Under the cursor, every
      // overlapping field would see the same colour, and the test could not tell them apart.
      if (screen.GetCellColours(cursor->Row, field.Column) != highlight_) continue;
      if (!found || field.Column < sheet.Fields[found->Field].Column) found = {row, number};
    }
  }
  return found;
}

}  // namespace podesk::test

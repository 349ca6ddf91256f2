#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/field_editor.h"

namespace podesk::test {

// Header is order entry's, Receipt that of selection.
enum class Sheet { Header, Lines, JobCost, Receipt, Serials, Changes, Codes };

// A screen of fields, known by its title.
struct SheetLayout {
  std::string Title;
  Sheet Kind = Sheet::Header;
  FieldTable Fields;
  int RowsPerPage = 1;  // A form has one.
};

// A field of a sheet, wherever its row stands among all the rows.
struct FieldSpot {
  Sheet Kind = Sheet::Header;
  std::int64_t RowNumber = 1;
  int Field = 1;

  auto operator<=>(const FieldSpot&) const = default;
};

// One screen as the walk sees it: which sheet, which page, and the field under the cursor.
struct SheetView {
  const SheetLayout* Layout = nullptr;
  int Page = 1;
  std::optional<FieldCursor> Cursor;  // On the page.
  int Offset = 0;                     // Characters before the cursor in its field.

  FieldSpot SpotOf(FieldCursor cursor) const;
  // The field's text as the screen shows it: whole for the current field, else as wide as it is
  // shown.
  std::string TextOf(const Screen& screen, FieldCursor cursor) const;
  // The fields that stand in a date or an account with it, itself included.
  std::vector<int> UnitOf(int field) const;
  bool Covers(FieldCursor current, FieldCursor other) const;
};

// The data-entry sheets of the program that a frame runs, read from its own field tables.
class ScreenMap {
 public:
  ScreenMap() = default;
  ScreenMap(std::string_view program, Frame& frame);

  bool IsEmpty() const { return sheets_.empty(); }
  // Nothing when the screen shows none of the sheets. The cursor is in a field only where that
  // field is highlighted, so a window over the sheet holds none.
  std::optional<SheetView> Read(const Screen& screen) const;

 private:
  void Add(std::string title, Sheet kind, const FieldTable& fields, int rowsPerPage = 1);
  std::optional<FieldCursor> FieldUnderCursor(const Screen& screen, const SheetLayout& sheet) const;

  std::vector<SheetLayout> sheets_;
  ColourPair highlight_{};
};

}  // namespace podesk::test

#pragma once

#include <string>
#include <vector>

#include "records/record.h"

namespace podesk {

enum class FieldType {
  Integer = 1,
  Text = 3,
  Decimal = 4,
  DateMonth = 5,     // The day and the year follow as two fields of their own.
  AccountFirst = 6,  // The account's second half follows as a field of its own.
  UnitCode = 10,
};

inline constexpr int DateFieldCount = 3;

// A field of a data-entry screen.
struct ScreenField {
  TextField Place;  // In the screen's buffer, or in each row of a grid.
  int Row = 1;      // In a grid: of its first row.
  int Column = 1;
  FieldType Type = FieldType::Text;
  int HiddenTail = 0;      // So many characters show only while the cursor is in the field.
  bool Skipped = false;    // Neither shown nor entered.
  bool ShownOnly = false;  // Shown, but the cursor passes over it.
  // Holds the name that goes with the code in the field before it. Names need not be unique, so
  // what a zoom picks here begins with that code.
  bool NamesCode = false;

  // Only on forms.
  std::string Label;
  int LabelColumn = 0;
  int KeyNumber = -1;      // The key that an inquiry by this field uses; -1 for none.
  bool Continues = false;  // Goes by the label of the field before it.
  bool Coded = false;      // Holds a code that is looked up.

  int ShownWidth() const { return Place.Length - HiddenTail; }
};

struct FieldGroup {
  int First = 0;
  int Last = 0;
};

// The fields of a form, or of one row of a grid, by number.
struct FieldTable {
  int FirstField = 1;  // 2 on forms, where field 1 stands for the action bar.
  std::vector<ScreenField> Fields;
  std::vector<FieldGroup> Groups;

  int LastField() const { return FirstField + static_cast<int>(Fields.size()) - 1; }
  bool Has(int field) const { return field >= FirstField && field <= LastField(); }
  const ScreenField& operator[](int field) const { return Fields.at(field - FirstField); }
  ScreenField& operator[](int field) { return Fields.at(field - FirstField); }

  // A form's field, `gap` columns behind its label. Gives it, so that more can be set.
  ScreenField& AddLabelled(std::string label, int row, int labelColumn, TextField place, int gap);
  // A field that goes on from the last one on the same row, at that column.
  ScreenField& AddContinuation(int column, TextField place);
  // A grid's column.
  ScreenField& AddColumn(int row, int column, TextField place, FieldType type = FieldType::Text);
  // The same, behind the line that follows the last column, or at the left edge.
  ScreenField& AddNextColumn(int row, TextField place, FieldType type = FieldType::Text);

  // These split the last field, which spans the whole value, into its parts.
  void SplitIntoDate();
  void SplitIntoAccount();
};

}  // namespace podesk

#include "frame/field_table.h"

namespace podesk {
namespace {

void SplitLastField(FieldTable& table, FieldType firstType, int partCount) {
  ScreenField& first = table.Fields.back();
  const int length = first.Place.Length / partCount;
  first.Type = firstType;
  first.Place.Length = length;
  for (int part = 1; part < partCount; ++part) {
    const ScreenField& previous = table.Fields.back();
    table.AddContinuation(previous.Column + length + 1, Shifted(previous.Place, length));
  }
}

}  // namespace

ScreenField& FieldTable::AddLabelled(std::string label, int row, int labelColumn, TextField place,
                                     int gap) {
  ScreenField& field = AddColumn(row, labelColumn + Length(label) + gap, place);
  field.Label = std::move(label);
  field.LabelColumn = labelColumn;
  return field;
}

ScreenField& FieldTable::AddContinuation(int column, TextField place) {
  ScreenField& field = AddColumn(Fields.back().Row, column, place);
  field.Continues = true;
  return field;
}

ScreenField& FieldTable::AddColumn(int row, int column, TextField place, FieldType type) {
  return Fields.emplace_back(
      ScreenField{.Place = place, .Row = row, .Column = column, .Type = type});
}

ScreenField& FieldTable::AddNextColumn(int row, TextField place, FieldType type) {
  const int column = Fields.empty() ? 1 : Fields.back().Column + Fields.back().ShownWidth() + 1;
  return AddColumn(row, column, place, type);
}

void FieldTable::SplitIntoDate() { SplitLastField(*this, FieldType::DateMonth, DateFieldCount); }

void FieldTable::SplitIntoAccount() { SplitLastField(*this, FieldType::AccountFirst, 2); }

}  // namespace podesk

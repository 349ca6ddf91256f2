/*
 * Builds the form for one report in one sequence, and finds entries in it by field or by range.
 * Each field is placed directly behind the one before it, so the order in the report table fixes
 * both the record layout and the field numbers. The lookups rely on that order.
 */
#include "reports/setup/definition_form.h"

#include <algorithm>

#include "common/numbers.h"
#include "records/report_files.h"

namespace podesk::reports {
namespace {

constexpr int LabelGap = 3;

void AddEntry(DefinitionForm& form, const SelectionField& field, const SequenceOption& sequence) {
  const int position = form.Entries.empty() ? 1 : form.Entries.back().Place.End();
  DefinitionEntry entry{field.Kind, {position, field.Length}, field.Range};
  std::string label(field.Label);
  if (entry.IsBound()) {
    // A bound is as long as the sort field it limits and is a date when that is one. With a
    // sequence named "ITEM/DATE", range 0 adds "ITEM" to its label and range 1 adds "DATE".
    const SortField& sorted = field.Range == 0 ? sequence.First : sequence.Second;
    entry.Place.Length = sorted.Place.Length;
    entry.IsDate = sorted.Type == SortType::Date;
    label += Split(sequence.Name, '/').at(field.Range);
  }

  FieldTable& table = form.Table;
  table.AddLabelled(label, field.Row, field.Column, entry.Place, LabelGap).KeyNumber =
      field.KeyNumber;
  // Taken before the split, and the last field after it: a date whose month is field 5 ends at
  // field 7.
  entry.FirstField = table.LastField();
  if (entry.IsDate) table.SplitIntoDate();
  entry.LastField = table.LastField();
  form.Entries.push_back(entry);
}

}  // namespace

const DefinitionEntry& DefinitionForm::EntryOf(int field) const {
  // Finds the first entry that does not end before the field. With entries ending at 4, 7 and 8,
  // field 5 belongs to the second. The field must lie within the form, as the result is not
  // compared with the end.
  return *std::ranges::lower_bound(Entries, field, {}, &DefinitionEntry::LastField);
}

const DefinitionEntry& DefinitionForm::BeginningOf(int range) const {
  // The range must have a beginning among the entries, for the same reason.
  return *std::ranges::find_if(Entries, [&](const DefinitionEntry& entry) {
    return entry.Kind == EntryKind::Beginning && entry.Range == range;
  });
}

Record DefinitionForm::BlankDefinition() const {
  return Record(ReportDefinitionRecord::RecordLength)
      .Set(ReportDefinitionRecord::ReportTypeCode, ReportTypeCode);
}

DefinitionForm ApplyReportSequence(const Report& report, int option) {
  const SequenceOption& sequence = report.Sequences.at(option - 1);
  // Report 7 in its second sequence gets the code "072".
  DefinitionForm form{.Title = std::string(report.Title),
                      .ReportTypeCode = ZeroPadNumber(report.Number, 2) + std::to_string(option),
                      .Table = {.FirstField = 2},
                      .Captions = report.Captions};
  if (report.Sequences.size() > 1) form.Title += Join(" BY: ", sequence.Name);
  for (const auto& group : report.FieldGroups) {
    const int first = form.Table.LastField() + 1;
    for (const SelectionField& field : group) AddEntry(form, field, sequence);
    form.Table.Groups.push_back({first, form.Table.LastField()});
  }
  return form;
}

}  // namespace podesk::reports

#pragma once

#include <string>
#include <vector>

#include "frame/field_table.h"
#include "reports/setup/report_table.h"

namespace podesk::reports {

// One value of a report definition. On the screen a date is three fields, any other value one.
struct DefinitionEntry {
  EntryKind Kind = EntryKind::Plain;
  TextField Place;
  int Range = 0;
  bool IsDate = false;
  int FirstField = 0;
  int LastField = 0;

  bool IsBound() const { return Kind == EntryKind::Beginning || Kind == EntryKind::Ending; }
  bool IsOption() const { return Kind == EntryKind::YesOrNo || Kind == EntryKind::OrderChoice; }
};

// What the definitions of one report in one sequence look like. The fields lie where a record of
// POPARAMS has them, so such a record is also the screen's buffer.
struct DefinitionForm {
  std::string Title;
  std::string ReportTypeCode;
  FieldTable Table;
  std::vector<DefinitionEntry> Entries;
  std::vector<Caption> Captions;

  const DefinitionEntry& EntryOf(int field) const;
  const DefinitionEntry& BeginningOf(int range) const;
  Record BlankDefinition() const;
};

// `option` counts from 1.
DefinitionForm ApplyReportSequence(const Report& report, int option);

}  // namespace podesk::reports

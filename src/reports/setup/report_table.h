#pragma once

// The reports that start from report selection: their sequences and their definition screens.

#include <string_view>
#include <vector>

#include "frame/printer_table.h"
#include "frame/report_hand_over.h"

namespace podesk::reports {

struct SequenceOption {
  std::string_view Name;  // Names the first range and, behind a "/", the second.
  int KeyNumber = 0;      // Negative: the number of a sort index's layout.
  SortField First, Second;
};

enum class EntryKind { Plain, Beginning, Ending, Location, YesOrNo, OrderChoice };

// Something that the definition screen asks for.
struct SelectionField {
  std::string_view Label;
  int Row = 0;
  int Column = 0;
  EntryKind Kind = EntryKind::Plain;
  int Length = 1;  // A range bound has that of its range's field instead.
  int Range = 0;   // Of a bound: 0 the first, 1 the second.
  int KeyNumber = -1;
};

struct Caption {
  std::string_view Text;
  int Row = 0;
  int Column = 0;
};

struct Report {
  int Number = 0;
  std::string_view Title;
  std::string_view Program;
  PrintWidth Width = PrintWidth::Wide;
  Slot SortFileSlot = Slot::None;
  bool UsesLocations = false;
  bool UsesJobCost = false;
  std::vector<SequenceOption> Sequences;
  std::vector<std::vector<SelectionField>> FieldGroups;
  std::vector<Caption> Captions;
};

// Any number that no report has stands for the first.
Report ReportOfNumber(int number);

}  // namespace podesk::reports

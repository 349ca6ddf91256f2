#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "frame/file_slot_table.h"

namespace podesk {

enum class SortType { Integer = 1, Single = 2, Text = 3, Double = 4, Date = 5 };

struct SortField {
  TextField Place;
  SortType Type = SortType::Text;
  int DisplayLength = 0;
};

// One end of a range. In a text or a date, which is held as YYMMDD, "?" stands for any character
// and "*" for the rest. An open end is blanks (lower) or "z"s (upper).
struct SelectionValue {
  std::string Value;
  bool Open = false;
};

struct SelectionCriterion {
  SortField Field;
  SelectionValue Lower, Upper;
};

// What report selection hands to the sort index program and the report programs. The output
// travels beside it, in CommonBlock::Output.
struct ReportHandOver {
  int ReportNumber = 0;
  std::string ReportTitle;
  std::string ReportProgram;
  std::string CallingProgram;

  int SequenceOption = 0;
  int SequenceKeyNumber = 0;  // Negative: the number of a sort index's layout.
  Slot SortFileSlot = Slot::None;
  std::array<SelectionCriterion, 2> Criteria;  // The sequence field and the secondary field.
  std::map<int, std::string> Answers;          // The definition screen's texts by field number.

  // From the sort index program.
  std::string IndexFileName;
  int IndexKeyLength = 0;
  std::int64_t SortRecordCount = 0;
  int SortErrorCode = 0;
};

}  // namespace podesk

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "frame/file_slot_table.h"
#include "frame/job_cost.h"

namespace podesk {

inline constexpr std::string_view SortIndexProgram = "SEQBUILD";

enum class SortType { Integer = 1, Single = 2, Text = 3, Double = 4, Date = 5 };

struct SortField {
  TextField Place;
  SortType Type = SortType::Text;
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

// A work file with one entry for each record of a data file: its 4-byte position, then its key.
struct SortIndex {
  std::string IndexFileName;
  int IndexKeyLength = 0;
  std::int64_t SortRecordCount = 0;
  bool Ascending = true;  // By the sequence field, so that a range of it can be searched for.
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
  JobCostLevels Levels;                        // For a report that shows job cost.
  SortIndex Index;                             // From the sort index program.
};

}  // namespace podesk

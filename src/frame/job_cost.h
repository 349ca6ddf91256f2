#pragma once

// How the company's job costing is set up, and the job-cost screen that follows from it. The
// screen's checks are in job_cost_grid.h.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frame/field_table.h"
#include "frame/slot_file.h"

namespace podesk {

// The slots in which a loader leaves the job-cost files for its program.
inline constexpr Slot JobSlot{23}, LevelCodeSlot{24};

struct JobCostLevel {
  int Length = 0;  // 0 for a level that is not in use.
  int Start = 1;   // In the job-cost key.
  std::string Name, Description;
};

// The job first.
using JobCostLevels = std::array<JobCostLevel, 5>;

// From the job-cost control file. Without a record that makes sense, no level is in use.
JobCostLevels LoadJobCostLevels(SlotFile control);

struct JobCostSetUp {
  JobCostLevels Levels;
  // The cost types that an order's rows may use.
  std::vector<std::string> AllowedCostTypeCodes, AllowedCostTypeNames;
  bool RetentionOption = false;
};

// Reads the set-up and opens the two slots above. Without job cost: an empty set-up and no files.
JobCostSetUp OpenJobCostFiles(Frame& frame);

// The fields of a job-cost row. The fields 1 to 5 hold the levels in use, and the rest of them are
// skipped. The four amounts follow the retention in the row, ten characters each.
namespace JobCostField {
inline constexpr int LastKey = 5, CostType = 6, Unit = 7, Description = 8, Retention = 9;
inline constexpr int FirstAmount = 10, LastAmount = 13;
}  // namespace JobCostField

inline constexpr int JobCostRowsPerPage = 13;

struct JobCostScreen {
  FieldTable Fields;
  std::string JobCostHeading;
};

// `amountHeadings` stands over the four amounts, such as " ORG UNT REM UNT ORG AMT  REM AMT".
JobCostScreen LayoutJobCostScreen(const JobCostSetUp& setUp, std::string_view amountHeadings);

}  // namespace podesk

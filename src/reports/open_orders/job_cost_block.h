#pragma once

#include <string>
#include <vector>

#include "reports/shared/report_pages.h"

namespace podesk::reports {

// Prints an order's job-cost rows with their totals.
class JobCostBlock {
 public:
  JobCostBlock(Frame& frame, Printout& printout, ReportPages& pages, const JobCostLevels& levels);

  void PrintJobCostBlock(std::string_view orderNumber);

 private:
  void BreakAt(int lines, std::string_view label, std::string_view orderNumber);
  void PrintHeadings();
  void PrintRow(const Record& row);
  void PrintTotals(const std::vector<Record>& rows);
  void PrintAmounts(const std::function<std::string(NumericText)>& textOf);

  Printout& printout_;
  ReportPages& pages_;
  SlotFile file_;
  std::vector<JobCostLevel> levels_;  // Those in use.
  bool retention_;
  std::vector<NumericText> amounts_;  // From left to right.
};

}  // namespace podesk::reports

#pragma once

#include <string>

#include "reports/shared/report_pages.h"

namespace podesk::changes {

// The listing of pending changes, on the output that the user has just chosen.
class ChangeListing {
 public:
  // Prints the first heading.
  explicit ChangeListing(Frame& frame);

  bool ToPrinter() const { return printout_.ToPrinter(); }

  // Prints the change, under its order's line if it is the order's first.
  void Print(const Record& change);

  // True, with the output closed, when the user has asked to stop.
  bool CheckAbortPrint() { return pages_.CheckAbortPrint(); }
  void Finish();

 private:
  void PrintOrderLine(std::string_view orderNumber);

  Frame& frame_;
  reports::Printout printout_;
  reports::ReportPages pages_;
  std::string orderNumber_;
};

}  // namespace podesk::changes

#pragma once

#include "reports/shared/report_pages.h"

namespace podesk::reports {

// Prints an order's serial numbers, two to a line, under headings that a page has only once.
class SerialNumberBlock {
 public:
  SerialNumberBlock(Frame& frame, Printout& printout, ReportPages& pages)
      : printout_(printout), pages_(pages), file_(frame.File(Slot::Serials)) {}

  void PrintSerialNumberBlock(std::string_view orderNumber);

 private:
  void StartLine();

  Printout& printout_;
  ReportPages& pages_;
  SlotFile file_;
  int pageWithHeadings_ = 0;
};

}  // namespace podesk::reports

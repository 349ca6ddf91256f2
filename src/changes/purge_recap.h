#pragma once

#include <string_view>

#include "changes/order_purger.h"
#include "reports/shared/report_pages.h"

namespace podesk::changes {

// The list of the orders purged, on the output that the user has just chosen. However the program
// ends, the viewer shows screen or disk output next.
class PurgeRecap {
 public:
  // Prints the first heading.
  PurgeRecap(Frame& frame, std::string_view throughDate);

  void Print(const PurgedOrder& order);

  // True, with the output closed, when the user has asked to stop.
  bool CheckAbortPrint() { return pages_.CheckAbortPrint(); }
  // Prints the count and closes the output.
  void Finish();

 private:
  reports::Printout printout_;
  reports::ReportPages pages_;
  int count_ = 0;
};

}  // namespace podesk::changes

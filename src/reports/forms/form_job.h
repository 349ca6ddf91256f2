#pragma once

#include "reports/shared/printout.h"

namespace podesk::reports {

// One pass of forms through the output that the user has just chosen, and its screen.
class FormJob {
 public:
  // On a printer, first prints alignment lines, from `leftMark` to an "X" at the right edge, for as
  // long as the user asks for them.
  FormJob(Frame& frame, char leftMark);

  Printout& Output() { return printout_; }

  // Shows whose order comes next. When the user aborts, ends the job and leaves the program.
  void BeginOrder(const Record& header);

  // The empty lines at the top of a form.
  void FeedTopMargin();

 private:
  void PrintAlignmentForm(char leftMark);

  Frame& frame_;
  Printout printout_;
  bool afterAlignmentLine_ = false;
};

}  // namespace podesk::reports

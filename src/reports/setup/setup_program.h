#pragma once

#include "frame/frame.h"

namespace podesk::reports {

// RPTSETUP: asks for the sequence, definition and output of the report that the menu item's
// parameter names, and hands over to its program, if need be by way of the sort index program.
void RunReportSetup(Frame& frame);

}  // namespace podesk::reports

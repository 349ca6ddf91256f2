#pragma once

#include "frame/frame.h"

namespace podesk::reports {

// RCVPRINT: prints a receiver for every order that is selected for receipt, then reprints them or
// hands them to receipt posting. Writes no record.
void RunReceiverPrinting(Frame& frame);

}  // namespace podesk::reports

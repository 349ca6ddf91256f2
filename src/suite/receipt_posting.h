#pragma once

#include "frame/frame.h"

namespace podesk::suite {

// Stands in for RCVPOST, which belongs to payables: tells the user that nothing was posted.
void RunReceiptPosting(Frame& frame);

}  // namespace podesk::suite

#pragma once

#include "frame/frame.h"

namespace podesk::reports {

// STOCKDUE: lists, for one location, the items that are on order beside what is in stock.
void RunCommitmentReport(Frame& frame);

}  // namespace podesk::reports

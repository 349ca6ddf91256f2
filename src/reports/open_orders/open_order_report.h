#pragma once

#include "frame/frame.h"

namespace podesk::reports {

// OPENLIST: lists the open orders in the sequence and range that report selection hands over.
void RunOpenOrderReport(Frame& frame);

}  // namespace podesk::reports

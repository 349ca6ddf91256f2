#pragma once

#include "frame/frame.h"

namespace podesk::reports {

// ORDPRINT: prints the purchase orders chosen in report selection, then reprints or posts them.
void RunOrderPrinting(Frame& frame);

}  // namespace podesk::reports

#pragma once

#include "frame/frame.h"

namespace podesk::codes {

// CODEFILE: maintains the options, the FOB codes, the ship-via codes or the payables transactions,
// as the menu item's parameter says.
void CodeFileMaintenanceMain(Frame& frame);

}  // namespace podesk::codes

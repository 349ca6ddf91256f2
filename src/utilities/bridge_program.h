#pragma once

#include "frame/frame.h"

namespace podesk::utilities {

// POBRIDGE: shows a report that went to the screen or to disk, and returns to the menu.
void RunReturnBridge(Frame& frame);

}  // namespace podesk::utilities

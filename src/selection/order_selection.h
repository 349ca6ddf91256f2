#pragma once

#include "frame/frame.h"

namespace podesk::selection {

inline constexpr std::string_view SelectionProgram = "ORDPICK";

// Lets the user look through the orders, enter what is received of one, and select it for receipt
// or take the selection back. Runs on what the selection loader hands over.
void RunOrderSelection(Frame& frame);

}  // namespace podesk::selection

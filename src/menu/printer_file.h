#pragma once

#include <vector>

#include "frame/frame.h"

namespace podesk::menu {

// The user's printers; a default one when the printer file is empty.
std::vector<Printer> LoadPrinterTable(Frame& frame);

}  // namespace podesk::menu

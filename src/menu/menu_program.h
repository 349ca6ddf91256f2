#pragma once

#include "frame/frame.h"

namespace podesk::menu {

// PODESK: the application's menu, where every run begins and every program returns.
void RunApplicationMenu(Frame& frame);

}  // namespace podesk::menu

#pragma once

#include "frame/frame.h"

namespace podesk::changes {

// ORDCLEAN: purges fully received, cancelled and lapsed orders, and prints a recap of them.
void RunOrderPurge(Frame& frame);

}  // namespace podesk::changes

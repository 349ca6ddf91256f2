#pragma once

#include "frame/frame.h"

namespace podesk::changes {

// ITEMCHG: the buyer edits the pending changes to order lines.
void RunLineItemChanges(Frame& frame);

}  // namespace podesk::changes

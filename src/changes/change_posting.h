#pragma once

#include "frame/frame.h"

namespace podesk::changes {

// CHGPOST: lists the pending changes as often as the user likes, and posts them.
void RunChangePosting(Frame& frame);

}  // namespace podesk::changes

#pragma once

#include "frame/frame.h"

namespace podesk::entry {

// ORDLOAD: opens order entry's files, builds its screens' tables and hands both to ORDEDIT.
void LoadEntryScreens(Frame& frame);

}  // namespace podesk::entry
